// The shaders in data/shaders as text. See the README there for their form.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/material.h"

namespace lumbreck {

struct ShaderSource {
  std::string file;
  std::string name;
  /// Both stages, with the includes filled in.
  std::string text;
  ShaderProperties defaults;

  /// Null when no file declares that name. The files are read once a process. Safe on any thread.
  static const ShaderSource* find(std::string_view name);
  /// Reads one file; includes are looked for beside it.
  static ShaderSource read(const std::string& path);
};

}  // namespace lumbreck
