/*
 * Keeps named shader inputs in a flat list and builds materials on top of it. The typed setters go
 * through `set`, which holds one entry a name, and the lookups go through `find`, a search from
 * the front. Floats, vectors and colours share one Vec4, and the getters don't check which kind
 * was stored. A new material starts from its shader's defaults, which later setters overwrite.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/render/view/shader_source.h"

namespace lumbreck {

const ShaderProperties::Entry* ShaderProperties::find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : &*found;
}

// A name that is set again keeps its place in the list but takes the new kind, value and texture
// whole: a float set over a texture lets go of that texture.
void ShaderProperties::set(Entry entry) {
  const auto found = std::ranges::find(entries_, entry.name, &Entry::name);
  if (found == entries_.end()) {
    entries_.push_back(std::move(entry));
  } else {
    *found = std::move(entry);
  }
}

void ShaderProperties::setFloat(std::string_view name, float value) {
  set({std::string(name), Kind::Float, {value, 0, 0, 0}});
}

void ShaderProperties::setVector(std::string_view name, Vec4 value) { set({std::string(name), Kind::Vector, value}); }

void ShaderProperties::setColor(std::string_view name, Color value) {
  set({std::string(name), Kind::Color, {value.r, value.g, value.b, value.a}});
}

void ShaderProperties::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  set({std::string(name), Kind::Texture, {}, std::move(texture)});
}

void ShaderProperties::remove(std::string_view name) {
  std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
}

bool ShaderProperties::has(std::string_view name) const { return find(name) != nullptr; }

float ShaderProperties::getFloat(std::string_view name, float fallback) const {
  const Entry* entry = find(name);
  // `fallback` serves only a name that is absent. Read as a float, a stored colour of (0.2, 0.5,
  // 1, 1) gives 0.2.
  return entry ? entry->value.x : fallback;
}

Vec4 ShaderProperties::getVector(std::string_view name, Vec4 fallback) const {
  const Entry* entry = find(name);
  return entry ? entry->value : fallback;
}

Color ShaderProperties::getColor(std::string_view name, Color fallback) const {
  const Entry* entry = find(name);
  return entry ? Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : fallback;
}

std::shared_ptr<Texture> ShaderProperties::getTexture(std::string_view name) const {
  const Entry* entry = find(name);
  return entry ? entry->texture : nullptr;
}

void Material::setKeyword(std::string_view keyword, bool on) {
  if (!on) {
    // Removes every copy, as `keywords` is public and may have been filled with repeats.
    std::erase(keywords, keyword);
  } else if (!hasKeyword(keyword)) {
    keywords.emplace_back(keyword);
  }
}

bool Material::hasKeyword(std::string_view keyword) const { return std::ranges::count(keywords, keyword) > 0; }

std::shared_ptr<Material> Material::standard() {
  return Resources::cached<Material>("Builtin/Standard", [] { return make("Lit"); });
}

std::shared_ptr<Material> Material::make(std::string shader, Blend blend) {
  auto material = std::make_shared<Material>();
  if (const ShaderSource* source = ShaderSource::find(shader)) {
    // Assigns the base part alone, so the defaults fill the entries and the material's own fields
    // stay. An unknown shader leaves the entries empty.
    static_cast<ShaderProperties&>(*material) = source->defaults;
  }
  // Moved only here, because the lookup above still needs the name.
  material->shader = std::move(shader);
  material->blend = blend;
  return material;
}

std::shared_ptr<Material> Material::lit(Color color, Blend blend) {
  auto material = make("Lit", blend);
  material->setColor("_Color", color);
  return material;
}

std::shared_ptr<Material> Material::unlit(Color color, Blend blend) {
  auto material = make("Unlit", blend);
  material->setColor("_Color", color);
  return material;
}

bool shaderExists(std::string_view name) { return ShaderSource::find(name) != nullptr; }

}  // namespace lumbreck
