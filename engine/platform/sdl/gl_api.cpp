#include "engine/platform/sdl/gl_api.h"

#include "engine/core/log.h"

namespace eng::sdl {

std::optional<GlApi> loadGl(GlLookup lookup, std::string& missing) {
  GlApi gl;
#define ZOMBIE_GL_LOAD(type, name)                 \
  gl.name = reinterpret_cast<type>(lookup(#name)); \
  if (!gl.name) {                                  \
    missing = #name;                               \
    return std::nullopt;                           \
  }
  ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_LOAD)
#undef ZOMBIE_GL_LOAD
  return gl;
}

const char* shaderHeader(GLenum kind) {
  // Positions need every bit a vertex shader has (a map is hundreds of metres across); a
  // fragment shader states its own precision, which desktop GLSL accepts and ignores.
#ifdef ZOMBIE_GLES
  return kind == GL_VERTEX_SHADER ? "#version 300 es\nprecision highp float;\n"
                                  : "#version 300 es\n";
#else
  return kind == GL_VERTEX_SHADER ? "#version 330 core\nprecision highp float;\n"
                                  : "#version 330 core\n";
#endif
}

namespace {

const char* errorName(unsigned code) {
  switch (code) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "an unknown GL error";
  }
}

}  // namespace

int GlErrorSweep::sweep(Log& log, const char* where) {
  int count = 0;
  // A lost context keeps answering with an error; the bound stops the loop there.
  for (GLenum e = gl_.glGetError(); e != GL_NO_ERROR && count < 32; e = gl_.glGetError()) {
    ++count;
    if (seen_.insert(e).second) log.error(std::string(errorName(e)) + " after " + where);
  }
  return count;
}

void GlErrorSweep::discard() {
  for (int count = 0; gl_.glGetError() != GL_NO_ERROR && count < 32; ++count) {
  }
}

}  // namespace eng::sdl
