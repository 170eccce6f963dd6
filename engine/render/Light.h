#pragma once
// The directional light of a scene (the sun): shines along its transform's forward axis. The
// renderer uses the first enabled one it finds.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  static Light* Main();

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  bool Shadows() const { return _shadows; }
  void SetShadows(bool shadows) { _shadows = shadows; }
  // 0 (no darkening) .. 1 (shadowed parts get ambient light only).
  float ShadowStrength() const { return _shadowStrength; }
  void SetShadowStrength(float strength) { _shadowStrength = strength; }

 private:
  Color _color{1.0f, 0.96f, 0.9f, 1.0f};
  float _intensity = 1.0f;
  bool _shadows = true;
  float _shadowStrength = 0.6f;
};

}  // namespace engine
