/*
 * Wraps textures, shader programs and vertex meshes so that each constructor makes its GL objects
 * and each destructor deletes them, which needs their context current both times. A mesh fixes its
 * attribute layout when built, then takes floats through upload() and draws them as triangles. For
 * instancing, addInstanceAttributes() comes first, then uploadInstances(), then drawInstances().
 * Shader failures are thrown as PlatformError with GL's log, after whatever was already made has
 * been deleted.
 */
#include "engine/platform/sdl/gl_objects.h"

#include <utility>

#include "engine/platform/sdl/window.h"

namespace eng::sdl {

GlTexture::GlTexture(const GlApi& gl, const Image& image)
    : GlTexture(gl, image.rgba.data(), image.width, image.height, image.width) {}

// rowPixels is the width of the source rows and may exceed `width`, to cut a piece out of a larger
// image: with width 64 and rowPixels 256, GL skips 192 pixels after each row.
GlTexture::GlTexture(const GlApi& gl, const void* rgba, int width, int height, int rowPixels)
    : gl_(&gl), width_(width), height_(height) {
  gl.glGenTextures(1, &id_);
  gl.glBindTexture(GL_TEXTURE_2D, id_);
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Row length is state of the context, not of the texture; left set, it would skew later uploads.
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps; without this the
  // texture would be incomplete and not sample properly.
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  if (id_) gl_->glDeleteTextures(1, &id_);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : gl_(other.gl_),
      id_(std::exchange(other.id_, 0)),
      width_(other.width_),
      height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  // Moving onto itself would otherwise delete the texture it is meant to keep. The old one is
  // deleted through the old gl_, before that is replaced.
  if (this != &other) {
    if (id_) gl_->glDeleteTextures(1, &id_);
    gl_ = other.gl_;
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

namespace {

GLuint compile(const GlApi& gl, GLenum kind, const char* body) {
  GLuint shader = gl.glCreateShader(kind);
  // GL joins the two strings, header first because #version must lead the source; a body must not
  // bring its own.
  const char* parts[] = {shaderHeader(kind), body};
  gl.glShaderSource(shader, 2, parts, nullptr);
  gl.glCompileShader(shader);
  GLint ok = 0;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  gl.glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // The caller never learns this id when the throw follows, so it is deleted here.
  gl.glDeleteShader(shader);
  throw PlatformError(std::string("a shader does not compile: ") + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const GlApi& gl, const char* vertexBody, const char* fragmentBody)
    : gl_(gl) {
  GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexBody);
  GLuint fs = 0;
  // A constructor that throws gets no destructor call, so the finished vertex shader must be
  // deleted by hand.
  try {
    fs = compile(gl, GL_FRAGMENT_SHADER, fragmentBody);
  } catch (...) {
    gl_.glDeleteShader(vs);
    throw;
  }
  id_ = gl_.glCreateProgram();
  gl_.glAttachShader(id_, vs);
  gl_.glAttachShader(id_, fs);
  gl_.glLinkProgram(id_);
  // GL keeps attached shaders until the program is deleted, so these calls only give up our hold
  // on them.
  gl_.glDeleteShader(vs);
  gl_.glDeleteShader(fs);
  GLint ok = 0;
  gl_.glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[2048] = {};
  gl_.glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  gl_.glDeleteProgram(id_);
  throw PlatformError(std::string("a shader program does not link: ") + log);
}

ShaderProgram::~ShaderProgram() {
  gl_.glDeleteProgram(id_);
}

// Each size is the float count of one attribute, at locations 0, 1 and so on, which the shader's
// inputs must match. Sizes {3, 2} give a stride of 5 floats, 20 bytes, with the second attribute
// at byte 12.
GlMesh::GlMesh(const GlApi& gl, std::initializer_list<int> sizes) : gl_(gl) {
  gl_.glGenVertexArrays(1, &vao_);
  gl_.glGenBuffers(1, &vbo_);
  gl_.glBindVertexArray(vao_);
  gl_.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Summed in full first, since every attribute pointer needs the whole stride.
  for (int s : sizes) stride_ += s;
  GLuint index = 0;
  size_t offset = 0;
  for (int s : sizes) {
    gl_.glEnableVertexAttribArray(index);
    gl_.glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, stride_ * sizeof(float),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += s;
    ++index;
  }
  gl_.glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  if (instanceVbo_) gl_.glDeleteBuffers(1, &instanceVbo_);
  gl_.glDeleteBuffers(1, &vbo_);
  gl_.glDeleteVertexArrays(1, &vao_);
}

// Replaces the buffer's contents. `count` is in floats, not vertices: 30 floats at a stride of 5
// make 6 vertices, or two triangles.
void GlMesh::upload(const float* floats, size_t count, bool streaming) {
  gl_.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.glBufferData(GL_ARRAY_BUFFER, count * sizeof(float), floats,
                   streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  vertices_ = GLsizei(count / stride_);
}

void GlMesh::draw(RenderStats& stats) const {
  gl_.glBindVertexArray(vao_);
  gl_.glDrawArrays(GL_TRIANGLES, 0, vertices_);
  stats.countDraw(vertices_ / 3);
}

// Call once per mesh, with `first` past the constructor's locations; a lower one would redirect a
// vertex attribute to the instance buffer.
void GlMesh::addInstanceAttributes(GLuint first, std::initializer_list<int> sizes) {
  gl_.glGenBuffers(1, &instanceVbo_);
  gl_.glBindVertexArray(vao_);
  gl_.glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int s : sizes) instanceStride_ += s;
  GLuint index = first;
  size_t offset = 0;
  for (int s : sizes) {
    gl_.glEnableVertexAttribArray(index);
    gl_.glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, instanceStride_ * sizeof(float),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
    // Steps the attribute once per instance instead of once per vertex.
    gl_.glVertexAttribDivisor(index, 1);
    offset += s;
    ++index;
  }
  gl_.glBindVertexArray(0);
}

void GlMesh::uploadInstances(const float* floats, size_t count) {
  gl_.glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  gl_.glBufferData(GL_ARRAY_BUFFER, count * sizeof(float), floats, GL_STREAM_DRAW);
  // Needs the stride that addInstanceAttributes() has summed.
  instances_ = GLsizei(count / instanceStride_);
}

void GlMesh::drawInstances(RenderStats& stats) const {
  if (instances_ == 0) return;
  gl_.glBindVertexArray(vao_);
  gl_.glDrawArraysInstanced(GL_TRIANGLES, 0, vertices_, instances_);
  // Widened to long before multiplying, as triangles times instances can grow large.
  stats.countDraw(long(vertices_ / 3) * instances_);
}

}  // namespace eng::sdl
