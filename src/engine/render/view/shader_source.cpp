/*
 * Turns shader files into source text and default properties. Each file is read line by line:
 * includes are expanded in place by recursion, name and default directives are taken out into
 * fields, and the other lines are kept as text. Lookup by name searches a list that the first call
 * fills and nothing changes afterwards, so the pointers it gives stay good.
 */
#include "engine/render/view/shader_source.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace lumbreck {
namespace {

// Directives are matched at the very start of a line; an indented one stays in the text.
constexpr std::string_view kInclude = "#include ";
constexpr std::string_view kName = "#pragma shader ";
constexpr std::string_view kDefault = "#pragma default ";

std::string quotedPart(const std::string& line) {
  const std::size_t first = line.find('"') + 1;
  return line.substr(first, line.rfind('"') - first);
}

/// A name followed by no number (a texture), one or four.
void readDefault(const std::string& declaration, ShaderProperties& defaults) {
  std::istringstream words(declaration);
  std::string name;
  words >> name;
  Vec4 value;
  int count = 0;
  while (count < Vec4::length() && words >> value[count]) ++count;
  // The count picks the type: "_Shine 0.5" stops at 1 and sets a float, while "_Tint 1 0 0 1"
  // reaches 4 and sets a vector.
  if (count == 0) {
    defaults.setTexture(name, nullptr);
  } else if (count == 1) {
    defaults.setFloat(name, value.x);
  } else {
    defaults.setVector(name, value);
  }
}

/// Each file is included once.
void appendFile(const std::string& path, std::vector<std::string>& included, ShaderSource& source) {
  if (std::ranges::count(included, path) > 0) return;
  // Listed before its lines are read, so that files which include each other end instead of
  // recursing forever.
  included.push_back(path);
  const std::optional<std::string> contents = readFile(path);
  if (!contents) Log::error("Cannot read the shader file {}", path);

  // Taken from the root file, so an include inside an include is looked for beside the root too.
  const std::string folder = source.file.substr(0, source.file.rfind('/') + 1);
  std::istringstream lines(contents.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      appendFile(folder + quotedPart(line), included, source);
    } else if (line.starts_with(kName)) {
      source.name = quotedPart(line);
    } else if (line.starts_with(kDefault)) {
      readDefault(line.substr(kDefault.size()), source.defaults);
    } else {
      source.text += line + '\n';
    }
  }
}

std::vector<ShaderSource> readAll() {
  std::vector<ShaderSource> sources;
  for (const std::string& path : listFiles(contentPath("shaders"), ".glsl"))
    sources.push_back(ShaderSource::read(path));
  return sources;
}

}  // namespace

ShaderSource ShaderSource::read(const std::string& path) {
  ShaderSource source{.file = path};
  std::vector<std::string> included;
  appendFile(path, included, source);
  return source;
}

const ShaderSource* ShaderSource::find(std::string_view name) {
  static const std::vector<ShaderSource> sources = readAll();
  const auto found = std::ranges::find(sources, name, &ShaderSource::name);
  return found == sources.end() ? nullptr : &*found;
}

}  // namespace lumbreck
