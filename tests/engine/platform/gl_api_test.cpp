// The GL entry points come as one table a context, loaded whole or not at all, and the window's
// table stays the one object its renderers hold through a new context.
#include "engine/platform/sdl/gl_api.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/sdl/window.h"
#include "tests/engine/platform/hidden_window.h"

namespace {

void standIn() {}

void* found() {
  return reinterpret_cast<void*>(&standIn);
}

// How many of the table's entries are set, and to what: every one, to `to`, when whole.
int entriesSetTo(const eng::sdl::GlApi& gl, const void* to) {
  int count = 0;
#define ZOMBIE_GL_COUNT(type, name) count += reinterpret_cast<const void*>(gl.name) == to;
  ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_COUNT)
#undef ZOMBIE_GL_COUNT
  return count;
}

constexpr int kEntries = 0
#define ZOMBIE_GL_ONE(type, name) +1
    ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_ONE)
#undef ZOMBIE_GL_ONE
    ;

TEST(GlApi, LoadsEveryEntryPointOrNoneAndNamesTheFirstMissing) {
  struct Case {
    const char* what;
    eng::sdl::GlLookup lookup;
    const char* missing;  // null: the table is whole
  };
  const Case cases[] = {
      {"all there", [](const char*) { return found(); }, nullptr},
      {"none there", [](const char*) -> void* { return nullptr; }, "glActiveTexture"},
      {"the first missing",
       [](const char* name) {
         return std::string_view(name) == "glActiveTexture" ? nullptr : found();
       },
       "glActiveTexture"},
      {"one in the middle missing",
       [](const char* name) { return std::string_view(name) == "glGetError" ? nullptr : found(); },
       "glGetError"},
      {"the last missing",
       [](const char* name) { return std::string_view(name) == "glViewport" ? nullptr : found(); },
       "glViewport"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string missing;
    std::optional<eng::sdl::GlApi> gl = eng::sdl::loadGl(c.lookup, missing);
    if (c.missing) {
      EXPECT_FALSE(gl);
      EXPECT_EQ(missing, c.missing);
    } else {
      ASSERT_TRUE(gl);
      EXPECT_EQ(entriesSetTo(*gl, found()), kEntries);
      EXPECT_EQ(missing, "");
    }
  }
}

TEST(GlApi, TheWindowsTableIsWholeAndStaysTheSameObjectThroughANewContext) {
  eng::sdl::Window window(testing_support::hiddenWindow({64, 64}));
  const eng::sdl::GlApi& before = window.gl();
  EXPECT_EQ(entriesSetTo(before, nullptr), 0) << "no entry point left unloaded";
  window.renewContext();
  EXPECT_EQ(&window.gl(), &before) << "what the renderers hold still leads to the table";
  EXPECT_EQ(entriesSetTo(window.gl(), nullptr), 0);
  EXPECT_NE(window.gl().glGetString(GL_VERSION), nullptr) << "it answers for the new context";
}

}  // namespace
