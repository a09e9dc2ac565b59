// One shader compiled with one set of macros.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/gl_name.h"
#include "engine/render/view/shader_source.h"

namespace lumbreck {

/// The texture units and the uniform block that every shader shares.
inline constexpr int kShadowMapUnit = 0;
inline constexpr int kNoiseUnit = 1;
inline constexpr int kFirstMaterialUnit = 2;
inline constexpr GLuint kViewBlockBinding = 0;

class ShaderProgram {
 public:
  /// A uniform that takes its value from the property of the same name.
  struct Input {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
    /// For a texture.
    int unit = -1;
  };

  ShaderProgram(const ShaderSource& source, const std::string& macros);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  /// One line that names the file; empty when it works.
  const std::string& error() const { return error_; }
  GLuint name() const { return name_; }
  const ShaderSource& source() const { return source_; }
  const std::vector<Input>& inputs() const { return inputs_; }

 private:
  void attach(GLenum stage, const std::string& text);
  void link();
  void findInputs();

  const ShaderSource& source_;
  GLuint name_;
  std::string error_;
  std::vector<Input> inputs_;
};

}  // namespace lumbreck
