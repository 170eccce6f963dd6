/*
 * Seeds the random generator and stores any earlier consent before declaring assets and starting
 * the first scene, so that scene starts with both in place.
 */
#include "tests/support/RealGame.h"

#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "game/content/Assets.h"
#include "game/content/Scenes.h"
#include "game/progression/save/PrefsKeys.h"

namespace test {

void BootRealGame(TestApp& app, uint64_t seed, Consent consent) {
  engine::Random::Seed(seed);
  if (consent == Consent::AcceptedBefore) engine::Prefs::SetInt(game::PrefsKeys::PrivacyPolicyAccepted, 1);
  game::DeclareAssets();
  game::StartFirstScene(app.GetEngine());
}

}  // namespace test
