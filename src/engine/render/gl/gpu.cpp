/*
 * Compiles shader variants on demand, sets their inputs and makes counted draw calls. useShader
 * gets its program from programOf, makes it current and gives a value to each input the program
 * lists. drawTriangles then draws with that program from the bound vertex array, so both have to
 * be in place first. A compile also sets a flag, by which releaseCompiler knows whether there is
 * anything to let go.
 */
#include "engine/render/gl/gpu.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/render_settings.h"

namespace lumbreck {
namespace {

constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};

// Splits at white space and gives each word a line: "CUTOUT LIMIT=4" becomes "#define CUTOUT" and
// "#define LIMIT 4". A value can therefore hold no spaces.
std::string definitionsOf(const std::string& macros) {
  std::istringstream words(macros);
  std::string definitions;
  for (std::string word; words >> word;) {
    std::ranges::replace(word, '=', ' ');
    definitions += "#define " + word + '\n';
  }
  return definitions;
}

// The first set that has the name wins, so an override hides the material's value, and that hides
// the global one. Null when none has it.
const ShaderProperties::Entry* findEntry(const std::string& name, const ShaderInputs& inputs,
                                         const ShaderProperties& defaults) {
  const ShaderProperties& globals = RenderSettings::current().globals;
  for (const ShaderProperties* properties : {inputs.overrides, inputs.material, &globals, &defaults}) {
    if (const ShaderProperties::Entry* entry = properties ? properties->find(name) : nullptr) return entry;
  }
  return nullptr;
}

// Writes to the current program, so glUseProgram has to come first. Components that a smaller type
// has no room for are dropped.
void setNumbers(const ShaderProgram::Input& input, Vec4 value) {
  switch (input.type) {
    case GL_FLOAT: glUniform1f(input.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(input.location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(input.location, value.x, value.y, value.z); break;
    default: glUniform4f(input.location, value.x, value.y, value.z, value.w);
  }
}

}  // namespace

bool hasSoftwareRasteriser() {
  // Needs a current OpenGL context, without which glGetString gives null. A Gpu asks this while it
  // is being made, so the context must come before it.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(kSoftwareRasterisers,
                             [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

const ShaderProgram* Gpu::programOf(const std::string& shader, const std::string& macros) {
  // A new entry starts as null and stays so if the compile fails, so a broken variant is not tried
  // again at every draw. The key takes the macros as written: "A B" and "B A" are compiled
  // separately.
  const auto [entry, isNew] = programs_.try_emplace(shader + '|' + macros);
  if (!isNew) return entry->second.get();

  const ShaderSource* source = ShaderSource::find(shader);
  hasCompiled_ = true;
  ++stats.shadersCompiled;
  const TimeAdder timed(stats.compileMs);
  auto program = source ? std::make_unique<ShaderProgram>(*source, definitionsOf(macros)) : nullptr;
  if (program && program->error().empty()) {
    // Reported by shader and not by variant: when a second variant of the same shader fails,
    // nothing more is logged.
    entry->second = std::move(program);
  } else if (reported_.insert(shader).second) {
    Log::error("{}", program ? program->error() : "No file in data/shaders declares the shader " + shader);
  }
  return entry->second.get();
}

bool Gpu::useShader(const std::string& shader, const std::string& macros, const ShaderInputs& inputs) {
  const ShaderProgram* program = programOf(shader, macros);
  // The program used before stays current, so the caller must not draw after a false.
  if (!program) return false;
  glUseProgram(program->name());
  // Sets them all at each use, because a program keeps its values from the last one and would show
  // another material's.
  for (const ShaderProgram::Input& input : program->inputs()) setInput(*program, input, inputs);
  return true;
}

void Gpu::setInput(const ShaderProgram& program, const ShaderProgram::Input& input, const ShaderInputs& inputs) {
  if (inputs.mainTexture && input.name == "_MainTex") {
    bindTexture(input, *inputs.mainTexture);
    return;
  }
  const ShaderProperties::Entry* entry = findEntry(input.name, inputs, program.source().defaults);
  if (input.unit >= 0) {
    bindTexture(input, entry ? entry->texture : nullptr);
  } else {
    setNumbers(input, entry ? entry->value : Vec4());
  }
}

void Gpu::bindTexture(const ShaderProgram::Input& input, const std::shared_ptr<Texture>& texture) {
  const std::shared_ptr<Texture>& standIn = input.type == GL_SAMPLER_CUBE ? clearCube_ : white_;
  assets.bind(texture ? texture : standIn, input.unit);
}

void Gpu::releaseCompiler() {
  if (std::exchange(hasCompiled_, false)) glReleaseShaderCompiler();
}

void Gpu::drawTriangles(int firstIndex, int indexCount, int instanceCount) {
  // OpenGL wants the start in bytes: with indices of 4 bytes, a firstIndex of 6 becomes 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, bufferOffset(firstIndex * sizeof(std::uint32_t)),
                          instanceCount);
  // 36 indices drawn 10 times count as 120 triangles, but as one draw call.
  stats.triangles += indexCount / 3 * instanceCount;
  ++stats.drawCalls;
}

}  // namespace lumbreck
