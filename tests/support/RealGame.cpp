#include "tests/support/RealGame.h"

#include "engine/core/Random.h"
#include "game/content/Assets.h"
#include "game/content/Scenes.h"

namespace test {

void BootRealGame(TestApp& app, uint64_t seed) {
  engine::Random::Seed(seed);
  game::DeclareAssets();
  game::StartFirstScene(app.GetEngine());
}

}  // namespace test
