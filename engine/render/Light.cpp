/*
 * Looks the main light up afresh on each call; null when none is enabled.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"

namespace engine {

Light* Light::Main() {
  for (Light* light : FindObjectsOfType<Light>()) {
    if (light->Enabled()) return light;
  }
  return nullptr;
}

}  // namespace engine
