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
  void remove(std::string_view name);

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
  /// Null when there is none; valid until the next change.
  const Entry* find(std::string_view name) const;

 private:
  void set(Entry entry);

  std::vector<Entry> entries_;
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// `shader` names one of the shaders in data/shaders. "Lit" and "Unlit" multiply the vertex colour by "_Color" and
/// "_MainTex", moved by the vector "_MainTexOffset"; "Lit" adds "_EmissionColor". "Ground" and "Water" are for land.
struct Material : ShaderProperties {
  std::string shader = "Lit";
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// Shows through whatever stands in front of it.
  bool onTop = false;
  std::string name;
  /// Macros defined for the shader.
  std::vector<std::string> keywords;

  void setKeyword(std::string_view keyword, bool on);
  bool hasKeyword(std::string_view keyword) const;
  /// Drawn over what is behind it, after the solid things, rather than hiding it.
  bool isBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }

  /// The shared lit material that shows a mesh's own colours and finish. Copy it to change it.
  static std::shared_ptr<Material> standard();
  /// A new material of that shader, with its default values.
  static std::shared_ptr<Material> make(std::string shader, Blend blend = Blend::Opaque);
  static std::shared_ptr<Material> lit(Color color, Blend blend = Blend::Opaque);
  static std::shared_ptr<Material> unlit(Color color, Blend blend = Blend::Alpha);
};

/// Whether data/shaders has a shader of that name.
bool shaderExists(std::string_view name);

}  // namespace lumbreck
