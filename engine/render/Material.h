#pragma once
// A named set of shader properties: colours ("_BaseColor", "_EmissionColor") and floats
// ("_Smoothness"). Shared between renderers; a renderer's Material() gives it its own copy named
// "<name> (Instance)", so recolouring one fighter leaves the others alone.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Material {
 public:
  static constexpr const char* BaseColorProperty = "_BaseColor";
  static constexpr const char* EmissionColorProperty = "_EmissionColor";
  static constexpr const char* Smoothness = "_Smoothness";

  // A material with "_BaseColor" and a black "_EmissionColor".
  static std::shared_ptr<Material> Create(std::string name, const Color& baseColor = Colors::White);
  // A copy of `source` named "<source name> (Instance)".
  static std::shared_ptr<Material> Instantiate(const Material& source);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool HasProperty(const std::string& property) const;
  // Unknown colours read as white and unknown floats as 0 (with a warning), as a missing shader
  // property would.
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& color) { _colors[property] = color; }
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }

  // Quiet reads for drawing: white base and black emission when missing.
  Color BaseColor() const { return ColorOr(BaseColorProperty, Colors::White); }
  Color EmissionColor() const { return ColorOr(EmissionColorProperty, Colors::Black); }
  Color ColorOr(const std::string& property, const Color& fallback) const;

  // Transparent materials blend by their base colour's alpha and draw after the opaque ones.
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool transparent) { _transparent = transparent; }

 private:
  std::string _name;
  std::map<std::string, Color> _colors;
  std::map<std::string, float> _floats;
  bool _transparent = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
