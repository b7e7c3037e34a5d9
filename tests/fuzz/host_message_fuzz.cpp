// Any host message (object, operation, string) delivered to the menu: it reaches something, or
// the log says it did not; nothing else.
#include <string>

#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::World world(fuzzing::gameData());
  static bool loaded = (world.runtime->loadNow("MainMenu"), true);
  (void)loaded;
  std::string text(reinterpret_cast<const char*>(data), size);
  // Fields split on the first two NUL bytes, so the fuzzer can vary each one.
  size_t a = text.find('\0');
  size_t b = a == std::string::npos ? a : text.find('\0', a + 1);
  eng::HostMessage m;
  m.object = text.substr(0, a);
  if (a != std::string::npos)
    m.operation = text.substr(a + 1, b == std::string::npos ? b : b - a - 1);
  if (b != std::string::npos) m.argument = text.substr(b + 1);
  eng::HostInbox::post(world.runtime->host(), m);
  world.runtime->frame(1.0f / 60);
  if (!world.runtime->hasScene() || world.runtime->scene().name() != "MainMenu")
    world.runtime->loadNow("MainMenu");
  return 0;
}
