// Owners of OpenGL objects.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace lumbreck {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Generate(1, &name_); }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName() { Delete(1, &name_); }

  operator GLuint() const { return name_; }  // NOLINT(google-explicit-constructor)

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// The attribute locations that data/shaders/include/vertex.glsl declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFinish, kFirstOfInstance };

/// An offset into the bound buffer, in the form that OpenGL takes it.
inline const void* bufferOffset(std::uintptr_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute from the bound array buffer; bytes arrive as 0..1.
inline void feedAttribute(GLuint attribute, int count, GLenum type, int stride, std::uintptr_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, stride, bufferOffset(offset));
}

template <class Items>
void fillBuffer(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

inline void setCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace lumbreck
