/*
 * Looks up the active scene's settings through the current engine; without an engine the result is
 * null.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Engine.h"

namespace engine {

RenderSettings* RenderSettings::Active() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  return &engine->Scenes().ActiveScene().System<RenderSettings>();
}

}  // namespace engine
