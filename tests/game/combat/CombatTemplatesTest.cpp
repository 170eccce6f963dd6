/*
 * Instantiates the registered combat templates and checks that assets, prefabs and code agree with
 * one another. Templates are registered before the empty scene is loaded, and each test then
 * creates the objects it needs by name. Weapons are matched against their config files, a player's
 * fighter is dressed twice and its materials compared, and the blood effect is recoloured.
 */
#include "game/content/templates/CombatTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/BloodColorEffect.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/fighter/Skin.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/content/FighterAnimations.h"
#include "game/content/templates/FighterTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/content/templates/WeaponTemplates.h"
#include "tests/support/TestApp.h"

namespace {

class CombatTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::content::RegisterCombatTemplates();
    app.LoadScene("arena", [](engine::Scene&) {});
  }
  test::TestApp app;
};

TEST_F(CombatTemplatesTest, FighterAnimationControllerIsPlayable) {
  EXPECT_TRUE(game::content::FighterAnimatorController()->Validate().empty());
}

TEST_F(CombatTemplatesTest, EveryWeaponAssetNamesATemplateWithAGrowingBladeAndTriggers) {
  // The loop covers weapon types 0 to 8 by casting the number to the enum. A new type needs the
  // upper bound raised, or it goes unchecked.
  for (int type = 0; type <= 8; ++type) {
    const std::string name = game::content::WeaponTemplateName(static_cast<game::TypeWeaponEnum>(type));
    SCOPED_TRACE(name);
    // Dropping the first seven characters of the template name leaves the config's file name, so
    // the two must keep that naming relation. The checks below close the circle: the config has to
    // name the same type and the same template.
    const auto& config = engine::Resources::Load<game::WeaponConfig>("config/weapons/" + name.substr(7));
    EXPECT_EQ(static_cast<int>(config.WeaponType()), type);
    ASSERT_EQ(config.WeaponMeleeTemplate(), name);
    engine::GameObject* object = engine::Templates::Instantiate(name);
    ASSERT_NE(object, nullptr);
    auto* weapon = object->GetComponent<game::WeaponMelee>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_GE(weapon->Parts().weaponTriggers.size(), 2u);
    weapon->Init(config, nullptr, 0.5f, 0.1f, false);
    // Init must come first, as this compares the reach after it with the configured default; equal
    // values would mean the blade had not grown.
    EXPECT_GT(weapon->DistanceAttack(), config.DefaultDistanceAttack());
    EXPECT_NEAR(glm::distance(weapon->Parts().partEndMeleeTransform->Position(),
                              weapon->Parts().pointEndMeleeTransform->Position()),
                0, 1e-5f)
        << "the tip rides on the shaft's end";
  }
}

TEST_F(CombatTemplatesTest, ChangingSkinTwiceLeavesOneOutfitTintedOnlyWhereMarked) {
  engine::GameObject* object = engine::Templates::Instantiate(game::content::PlayerFighterTemplate);
  auto* fighter = object->GetComponent<game::Player>();
  ASSERT_NE(fighter, nullptr);
  EXPECT_TRUE(object->GetComponent<engine::Rigidbody>()->FreezeRotation().x);
  const engine::Color red(1, 0, 0, 1);
  const auto config = nlohmann::json{{"BaseColor", "#ff0000"}, {"EmissionColor", "#330000"}}.get<game::CharacterConfig>();
  fighter->Init(config, 0);  // no skin catalogue in this scene: dressed by hand below
  fighter->SetSkin(game::content::SkinTemplateName(game::TypeSkinEnum::SkinPolice));
  // A frame passes after each change before the outfits are counted, so that the previous skin has
  // gone. Two outfits left on the fighter would make the count 2.
  app.Step();
  fighter->SetSkin(game::content::SkinTemplateName(game::TypeSkinEnum::SkinStormtrooper));
  app.Step();
  EXPECT_EQ(object->GetComponentsInChildren<game::Skin>(true).size(), 1u);

  int marked = 0;
  for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
    // The drawn material is what this renderer shows, tint included, while the shared one is the
    // untinted reference. The shared name decides which of the two expectations applies.
    const engine::Material* drawn = renderer->DrawMaterial(0);
    const engine::Material& shared = *renderer->SharedMaterial();
    SCOPED_TRACE(renderer->GetGameObject().Name() + " " + drawn->Name());
    if (shared.Name() != game::content::CharacterMaterialName) {
      EXPECT_EQ(drawn->BaseColor(), shared.BaseColor()) << "only the marked material is tinted";
      continue;
    }
    ++marked;
    EXPECT_EQ(drawn->BaseColor(), red);
  }
  // Without this count the test would also pass if no renderer used the marked material, since the
  // loop would then never check the red tint.
  EXPECT_GE(marked, 6) << "torso, head, arms and fists follow the bones";
  EXPECT_NE(object->GetTransform().Find("Model")->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(), nullptr);
}

TEST_F(CombatTemplatesTest, BloodTakesTheGlowColourButKeepsItsOwnAlpha) {
  engine::GameObject* object = engine::Templates::Instantiate(game::content::PlayerFighterTemplate);
  auto* blood = object->GetComponentInChildren<game::BloodColorEffect>(true);
  // The alpha is read before recolouring, and the new colour is given alpha 0. If SetColor copied
  // all four channels, the blood would become invisible.
  const float alpha = blood->GetParticleSystem()->StartColor().a;
  blood->SetColor({0.1f, 0.9f, 0.2f, 0.0f});
  EXPECT_EQ(blood->GetParticleSystem()->StartColor(), engine::Color(0.1f, 0.9f, 0.2f, alpha));
}

}  // namespace
