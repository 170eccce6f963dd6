/*
 * Keeps colours and floats in two separate maps keyed by property name. Create fills in the
 * colours that drawing expects, Instantiate duplicates a whole material so that later writes to
 * the copy leave its source alone, and the reads use find so that a miss adds no entry.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, const Color& baseColor) {
  auto material = std::make_shared<Material>();
  material->_name = std::move(name);
  material->_colors[BaseColorProperty] = baseColor;
  material->_colors[EmissionColorProperty] = Colors::Black;
  return material;
}

// The copy constructor carries over both maps and the transparency flag; instantiating an instance
// adds the suffix a second time.
std::shared_ptr<Material> Material::Instantiate(const Material& source) {
  auto copy = std::make_shared<Material>(source);
  copy->_name = source._name + " (Instance)";
  return copy;
}

bool Material::HasProperty(const std::string& property) const {
  return _colors.count(property) > 0 || _floats.count(property) > 0;
}

// Every miss logs again, so ColorOr suits reads repeated each frame.
Color Material::GetColor(const std::string& property) const {
  auto it = _colors.find(property);
  if (it != _colors.end()) return it->second;
  Log::Warning("Material '" + _name + "' has no colour property '" + property + "'");
  return Colors::White;
}

Color Material::ColorOr(const std::string& property, const Color& fallback) const {
  auto it = _colors.find(property);
  return it != _colors.end() ? it->second : fallback;
}

float Material::GetFloat(const std::string& property) const {
  auto it = _floats.find(property);
  if (it != _floats.end()) return it->second;
  Log::Warning("Material '" + _name + "' has no float property '" + property + "'");
  return 0.0f;
}

}  // namespace engine
