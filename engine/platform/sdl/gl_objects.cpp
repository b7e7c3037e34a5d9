#include "engine/platform/sdl/gl_objects.h"

#include <utility>

#include "engine/platform/sdl/window.h"

namespace eng::sdl {

GlTexture::GlTexture(const Image& image)
    : GlTexture(image.rgba.data(), image.width, image.height, image.width) {}

GlTexture::GlTexture(const void* rgba, int width, int height, int rowPixels)
    : width_(width), height_(height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteTextures(1, &id_);
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

namespace {

GLuint compile(GLenum kind, const char* body) {
  GLuint shader = glCreateShader(kind);
  const char* parts[] = {shaderHeader(kind), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw PlatformError(std::string("a shader does not compile: ") + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexBody, const char* fragmentBody) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexBody);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentBody);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[2048] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  glDeleteProgram(id_);
  throw PlatformError(std::string("a shader program does not link: ") + log);
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(id_);
}

GlMesh::GlMesh(std::initializer_list<int> sizes) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (int s : sizes) stride_ += s;
  GLuint index = 0;
  size_t offset = 0;
  for (int s : sizes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, stride_ * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += s;
    ++index;
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::upload(const float* floats, size_t count, bool streaming) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, count * sizeof(float), floats,
               streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  vertices_ = GLsizei(count / stride_);
}

void GlMesh::draw(RenderStats& stats) const {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, vertices_);
  stats.countDraw(vertices_ / 3);
}

void GlMesh::addInstanceAttributes(GLuint first, std::initializer_list<int> sizes) {
  glGenBuffers(1, &instanceVbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int s : sizes) instanceStride_ += s;
  GLuint index = first;
  size_t offset = 0;
  for (int s : sizes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, instanceStride_ * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    glVertexAttribDivisor(index, 1);
    offset += s;
    ++index;
  }
  glBindVertexArray(0);
}

void GlMesh::uploadInstances(const float* floats, size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, count * sizeof(float), floats, GL_STREAM_DRAW);
  instances_ = GLsizei(count / instanceStride_);
}

void GlMesh::drawInstances(RenderStats& stats) const {
  if (instances_ == 0) return;
  glBindVertexArray(vao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, vertices_, instances_);
  stats.countDraw(long(vertices_ / 3) * instances_);
}

}  // namespace eng::sdl
