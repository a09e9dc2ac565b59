/*
 * Builds a program from one source text, compiled once as the vertex stage and once as the
 * fragment stage, then lists the uniforms that materials fill. Linking and the search for inputs
 * run only while `error_` is empty, so a failed program has a message and no inputs. A successful
 * one is left as the program in use.
 */
#include "engine/render/gl/shader_program.h"

#include <fmt/core.h>

#include <array>

namespace lumbreck {
namespace {

// GLSL wants #version ahead of everything else, so this precedes the macros and the source must
// not bring its own.
constexpr const char* kPrelude = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
// One `VARYING` declaration in the source serves both stages: it becomes an output here and an
// input in the fragment stage.
constexpr const char* kVertexPrelude = "#define VERTEX\n#define VARYING out\n";
constexpr const char* kFragmentPrelude = "#define FRAGMENT\n#define VARYING in\nout vec4 outColor;\n";
constexpr int kLongestText = 512;

std::string firstLineOfLog(GLuint name, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  std::array<char, kLongestText> log{};
  getLog(name, kLongestText, nullptr, log.data());
  const std::string text = log.data();
  // Without a line break `find` returns npos, and the whole text is kept.
  return text.substr(0, text.find('\n'));
}

/// Frees their sources and syntax trees, which a linked program has no more use for.
void detachShaders(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

// Keeps a reference to `source`, which must outlive the program. `macros` must be empty or end
// with a line break, because a #define follows directly. If both stages fail, the message is the
// fragment stage's.
ShaderProgram::ShaderProgram(const ShaderSource& source, const std::string& macros)
    : source_(source), name_(glCreateProgram()) {
  attach(GL_VERTEX_SHADER, kPrelude + macros + kVertexPrelude + source.text);
  attach(GL_FRAGMENT_SHADER, kPrelude + macros + kFragmentPrelude + source.text);
  if (error_.empty()) link();
  if (error_.empty()) findInputs();
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(name_); }

void ShaderProgram::attach(GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    error_ = fmt::format("Shader {} does not compile: {}", source_.file, firstLineOfLog(shader, glGetShaderInfoLog));
  }
  glAttachShader(name_, shader);
  // While attached, the shader is merely flagged; it goes when `detachShaders` lets go of it or
  // the program is deleted.
  glDeleteShader(shader);
}

void ShaderProgram::link() {
  glLinkProgram(name_);
  // Comes before the status check, so a program that fails to link frees its shaders too.
  detachShaders(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    error_ = fmt::format("Shader {} does not link: {}", source_.file, firstLineOfLog(name_, glGetProgramInfoLog));
  }
}

void ShaderProgram::findInputs() {
  // glUniform1i writes to the program in use, so this must come first.
  glUseProgram(name_);
  const GLuint viewBlock = glGetUniformBlockIndex(name_, "View");
  if (viewBlock != GL_INVALID_INDEX) glUniformBlockBinding(name_, viewBlock, kViewBlockBinding);
  // A shader without one of these samplers gives location -1, which glUniform1i ignores.
  glUniform1i(glGetUniformLocation(name_, "uShadowMap"), kShadowMapUnit);
  glUniform1i(glGetUniformLocation(name_, "uNoise"), kNoiseUnit);

  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = kFirstMaterialUnit;
  for (GLint index = 0; index < count; ++index) {
    std::array<char, kLongestText> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, kLongestText, nullptr, &size, &type, name.data());
    // Only names with a leading underscore are treated as material properties; `uShadowMap` and
    // `uNoise` were set above.
    if (name[0] != '_') continue;
    Input& input = inputs_.emplace_back(name.data(), type, glGetUniformLocation(name_, name.data()), -1);
    if (type != GL_SAMPLER_2D && type != GL_SAMPLER_CUBE) continue;
    // Units count up from 2 in the order GL lists the samplers: two textures get 2 and 3. Inputs
    // of other types keep -1.
    input.unit = nextUnit++;
    glUniform1i(input.location, input.unit);
  }
}

}  // namespace lumbreck
