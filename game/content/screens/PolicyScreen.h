#pragma once
// The scene before "boot": the privacy-policy window and its host.

namespace engine {
class Scene;
}

namespace game {

void BuildPolicyScene(engine::Scene& scene);

}  // namespace game
