// Owning wrappers of the GL objects the renderers keep: a texture, a shader program, a mesh.
// Each deletes its object when it goes; all need the window's context to be current, and draw
// through its entry points (`gl`, which must outlive them).
#pragma once

#include <string>

#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/render/canvas.h"

namespace eng::sdl {

class GlTexture {
 public:
  GlTexture() = default;
  // Uploads straight-alpha RGBA, filtered and clamped at the edges.
  GlTexture(const GlApi& gl, const Image& image);
  // The same from rows `rowPixels` apart (a surface's pitch / 4).
  GlTexture(const GlApi& gl, const void* rgba, int width, int height, int rowPixels);
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  const GlApi* gl_ = nullptr;  // null while empty
  GLuint id_ = 0;
  int width_ = 0, height_ = 0;
};

class ShaderProgram {
 public:
  // Both sources without their #version line; the fragment source states its float precision
  // (OpenGL ES has no default for it). Throws PlatformError with the compiler's log.
  ShaderProgram(const GlApi& gl, const char* vertexBody, const char* fragmentBody);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { gl_.glUseProgram(id_); }
  GLint uniform(const char* name) const { return gl_.glGetUniformLocation(id_, name); }

 private:
  const GlApi& gl_;
  GLuint id_ = 0;
};

// A vertex array with one buffer of interleaved floats: attribute i has sizes[i] floats. It may
// also read a second buffer once per instance, to draw many copies in one call.
class GlMesh {
 public:
  GlMesh(const GlApi& gl, std::initializer_list<int> sizes);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Replaces the buffer's contents; `floats` holds whole vertices.
  void upload(const float* floats, size_t count, bool streaming);
  // Each draw is counted in `stats`.
  void draw(RenderStats& stats) const;

  // Attributes from `first` on, sizes[i] floats each (a matrix is one attribute a column), read
  // once per instance from the instance buffer.
  void addInstanceAttributes(GLuint first, std::initializer_list<int> sizes);
  // Replaces the instance buffer's contents; `floats` holds whole instances.
  void uploadInstances(const float* floats, size_t count);
  // Every vertex once for each of the instances uploaded.
  void drawInstances(RenderStats& stats) const;

 private:
  const GlApi& gl_;
  GLuint vao_ = 0, vbo_ = 0, instanceVbo_ = 0;
  int stride_ = 0, instanceStride_ = 0;
  GLsizei vertices_ = 0, instances_ = 0;
};

}  // namespace eng::sdl
