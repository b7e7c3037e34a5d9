// The OpenGL entry points the renderer uses, loaded at run time through SDL (no loader library
// exists for us to lean on). The list is the subset that OpenGL 3.3 core and OpenGL ES 3.0
// share, so one source serves the desktop and phones; only the shader header differs, and the
// depth range, which each variant names in its own way.
//
//   ZOMBIE_GL_FUNCTIONS   the X-macro list: X(pointer type, name)
//   GlApi                 one context's table of entry points, a member per entry of the list;
//                         the window owns it and every renderer and GL object draws through it
//   loadGl()              a whole table from a lookup (SDL's for the current context), or none
//                         and the name of the first entry point missing
//   shaderHeader()        the #version line a shader of a kind starts with; vertex shaders also
//                         get high precision, fragment shaders must state their own
//   setDepthRange()       the depth range through whichever entry point the variant has
//   GlErrorSweep          reads glGetError after a frame and logs each kind of error once
#pragma once

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <optional>
#include <set>
#include <string>

namespace eng {
class Log;
}

namespace eng::sdl {

// OpenGL ES has only the float form of the depth range, OpenGL 3.3 core only the double one.
#ifdef ZOMBIE_GLES
#define ZOMBIE_GL_DEPTH_RANGE(X) X(PFNGLDEPTHRANGEFPROC, glDepthRangef)
#else
typedef void(GL_APIENTRYP PFNGLDEPTHRANGEPROC)(double nearest, double farthest);
#define ZOMBIE_GL_DEPTH_RANGE(X) X(PFNGLDEPTHRANGEPROC, glDepthRange)
#endif

#define ZOMBIE_GL_FUNCTIONS(X)                                   \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                     \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                       \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                           \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                 \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)               \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                         \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                 \
  X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)             \
  X(PFNGLBUFFERDATAPROC, glBufferData)                           \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)   \
  X(PFNGLCLEARPROC, glClear)                                     \
  X(PFNGLCLEARCOLORPROC, glClearColor)                           \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                     \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                     \
  X(PFNGLCREATESHADERPROC, glCreateShader)                       \
  X(PFNGLCULLFACEPROC, glCullFace)                               \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                     \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)           \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                     \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)         \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                   \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)           \
  X(PFNGLDEPTHFUNCPROC, glDepthFunc)                             \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                             \
  ZOMBIE_GL_DEPTH_RANGE(X)                                       \
  X(PFNGLDISABLEPROC, glDisable)                                 \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                           \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, glDrawArraysInstanced)         \
  X(PFNGLENABLEPROC, glEnable)                                   \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray) \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer) \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)       \
  X(PFNGLFRONTFACEPROC, glFrontFace)                             \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                           \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                 \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)               \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                         \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                 \
  X(PFNGLGETERRORPROC, glGetError)                               \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)             \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                       \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)               \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                         \
  X(PFNGLGETSTRINGPROC, glGetString)                             \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)           \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                         \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                         \
  X(PFNGLREADPIXELSPROC, glReadPixels)                           \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)         \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                       \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                           \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                     \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                     \
  X(PFNGLUNIFORM1FPROC, glUniform1f)                             \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                             \
  X(PFNGLUNIFORM2FVPROC, glUniform2fv)                           \
  X(PFNGLUNIFORM3FVPROC, glUniform3fv)                           \
  X(PFNGLUNIFORM4FVPROC, glUniform4fv)                           \
  X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)               \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)               \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                           \
  X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)         \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)         \
  X(PFNGLVIEWPORTPROC, glViewport)

// The entry points of one context. Where we build (GLX, EGL, Android) they are the same for
// every context, but a driver may give each its own, so a new context loads a new table.
struct GlApi {
#define ZOMBIE_GL_MEMBER(type, name) type name = nullptr;
  ZOMBIE_GL_FUNCTIONS(ZOMBIE_GL_MEMBER)
#undef ZOMBIE_GL_MEMBER
};

// Where the depth test's 0..1 falls in the depth buffer, in either variant.
inline void setDepthRange(const GlApi& gl, float nearest, float farthest) {
#ifdef ZOMBIE_GLES
  gl.glDepthRangef(nearest, farthest);
#else
  gl.glDepthRange(nearest, farthest);
#endif
}

// Finds an entry point by name; null when there is none.
using GlLookup = void* (*)(const char* name);

// Every entry point through `lookup`, or nothing with `missing` naming the first not found.
// SDL's lookup needs a current context and answers for that one.
std::optional<GlApi> loadGl(GlLookup lookup, std::string& missing);

const char* shaderHeader(GLenum kind);

class GlErrorSweep {
 public:
  // Reads the errors through `gl`, which must outlive the sweep.
  explicit GlErrorSweep(const GlApi& gl) : gl_(gl) {}

  // Drains every pending error; each kind is logged the first time it is seen. Returns how
  // many errors were pending.
  int sweep(Log& log, const char* where);
  // Drains every pending error unlogged, for errors known to be no fault.
  void discard();

 private:
  const GlApi& gl_;
  std::set<unsigned> seen_;
};

}  // namespace eng::sdl
