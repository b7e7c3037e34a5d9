#include "engine/platform/sdl/gl_api.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng::sdl {

#define ZOMBIE_GL_DEFINE(type, name) type name = nullptr;
ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_DEFINE)
#undef ZOMBIE_GL_DEFINE

bool loadGl(std::string& missing) {
#define ZOMBIE_GL_LOAD(type, name)                             \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
  if (!name) {                                                 \
    missing = #name;                                           \
    return false;                                              \
  }
  ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_LOAD)
#undef ZOMBIE_GL_LOAD
  return true;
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
  for (GLenum e = glGetError(); e != GL_NO_ERROR && count < 32; e = glGetError()) {
    ++count;
    if (seen_.insert(e).second) log.error(std::string(errorName(e)) + " after " + where);
  }
  return count;
}

void GlErrorSweep::discard() {
  for (int count = 0; glGetError() != GL_NO_ERROR && count < 32; ++count) {
  }
}

}  // namespace eng::sdl
