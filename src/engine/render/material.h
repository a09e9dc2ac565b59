// Materials: a shader, how it blends, and the named values it reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace lumbreck {

class Texture;

/// Shader inputs by name: of a material, of one renderer, or of all shaders.
class ShaderProperties {
 public:
  void setFloat(std::string_view name, float value);
  void setVector(std::string_view name, Vec4 value);
  void setColor(std::string_view name, Color value);
  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);

  bool has(std::string_view name) const;
  float getFloat(std::string_view name, float fallback = 0) const;
  Vec4 getVector(std::string_view name, Vec4 fallback = {}) const;
  Color getColor(std::string_view name, Color fallback = kWhite) const;
  std::shared_ptr<Texture> getTexture(std::string_view name) const;

  enum class Kind { Float, Vector, Color, Texture };
  struct Entry {
    std::string name;
    Kind kind = Kind::Float;
    Vec4 value;
    std::shared_ptr<Texture> texture;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// The built-in shaders "Lit" and "Unlit" multiply the vertex colour by "_Color" and "_MainTex"; "Lit" adds
/// "_EmissionColor".
struct Material : ShaderProperties {
  std::string shader = "Lit";
  Blend blend = Blend::Opaque;
  bool twoSided = false;

  /// The shared lit material that shows a mesh's own colours and finish. Copy it to change it.
  static std::shared_ptr<Material> standard();
};

}  // namespace lumbreck
