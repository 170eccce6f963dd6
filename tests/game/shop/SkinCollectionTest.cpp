// The skin collection: ownership at the start of a level, the random unlock, dressing the player
// and the bots, the shop preview in the player's colours, and tinting of the marked material.

#include "game/shop/SkinsController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/CharactersController.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/fighter/Skin.h"
#include "game/content/ShopIcons.h"
#include "game/content/ShopPreview.h"
#include "game/content/templates/CombatTemplates.h"
#include "game/content/templates/FighterTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/session/SwordsGame.h"
#include "game/shop/SkinsConfig.h"
#include "tests/support/TestApp.h"

namespace {

using game::TypeSkinEnum;
using Weights = std::vector<std::pair<TypeSkinEnum, float>>;

// The session's tree with the registry and the collection, the skin preview and a player fighter.
class SkinCollectionTest : public ::testing::Test {
 protected:
  // Both controllers hang below the session object and exist before SwordsGame is added to it. The
  // save data is touched before the step, so it starts up in that frame, and the options are
  // applied after it.
  void SetUp() override {
    game::content::RegisterCombatTemplates();
    app.LoadScene("skins", [this](engine::Scene& scene) {
      engine::GameObject* session = scene.CreateObject("SwordsGame");
      registry = scene.CreateObject("CharactersController", &session->GetTransform())->AddComponent<game::CharactersController>();
      controller = scene.CreateObject("SkinsController", &session->GetTransform())->AddComponent<game::SkinsController>();
      session->AddComponent<game::SwordsGame>();
      game::content::BuildSkinPreview(scene, *controller);
    });
    game::DataManager::Instance();
    app.Step();  // the save data starts from an empty profile
    SetUnlockAll(false);
  }

  // Initialises the manager again with the changed option. It does not touch the collection: a
  // test must call the controller's Init afterwards for ownership to follow.
  void SetUnlockAll(bool unlockAll) {
    options.UnlockAll = unlockAll;
    game::GameManager::Instance().Init(true, false, game::StateGameEnum::Menu, nullptr, 0, &options);
  }
  // Builds a catalogue in the order of the given weights, at an unlock cost of 100 and without
  // icons. The owned skins are written to the save before Init, which reads them. The catalogue is
  // a member because Init takes its address, and a second call replaces it.
  void Start(const Weights& weights, std::vector<TypeSkinEnum> owned) {
    std::vector<game::SkinInfo> infos;
    for (const auto& [type, chance] : weights) infos.emplace_back(game::content::SkinTemplateName(type), type, "", "", chance);
    catalogue = game::SkinsConfig(std::move(infos), 100);
    Save().UnlockSkins = std::move(owned);
    controller->Init(&catalogue, &playerConfig);
  }
  // Makes a fighter from the player's template and enters it in the registry. It returns a pointer
  // that the scene owns.
  game::Player* SpawnPlayer() {
    engine::GameObject* object = engine::Templates::Instantiate(game::content::PlayerFighterTemplate);
    auto* player = object->GetComponent<game::Player>();
    registry->AddCharacter(player);
    return player;
  }
  static game::PlayerData& Save() { return game::DataManager::Instance().PlayerData(); }
  // The template the object was made from.
  static std::string TemplateOf(const engine::GameObject& object) {
    // Turns "Skin_SkinPolice(Clone)" into "Skin_SkinPolice". A name without the mark is returned
    // whole, since find then gives npos.
    const std::string& name = object.Name();
    return name.substr(0, name.find("(Clone)"));
  }
  // The fighter must already wear a skin; a null one would be dereferenced here.
  static std::string Worn(const game::Character& fighter) { return TemplateOf(fighter.GetSkin()->GetGameObject()); }

  test::TestApp app;
  game::RuntimeConsoleConfig options;
  // Base and emission colour differ from each other, so a test that compares both would notice
  // them being swapped.
  game::CharacterConfig playerConfig =
      nlohmann::json{{"BaseColor", "#20c040"}, {"EmissionColor", "#102030"}}.get<game::CharacterConfig>();
  game::SkinsConfig catalogue;
  game::CharactersController* registry = nullptr;
  game::SkinsController* controller = nullptr;
};

TEST_F(SkinCollectionTest, OnlyUnlockAllChangesOwnershipAtInit) {
  // The worn skin is deliberately one that is not owned, to show that Init does not add it to the
  // owned list.
  Save().CurrentTypeSkin = TypeSkinEnum::SkinMonk;
  Start({{TypeSkinEnum::Default, 1}, {TypeSkinEnum::SkinMonk, 1}, {TypeSkinEnum::SkinRed, 1}}, {TypeSkinEnum::Default});
  EXPECT_EQ(Save().UnlockSkins, std::vector{TypeSkinEnum::Default}) << "the worn skin is not made owned";
  EXPECT_FALSE(controller->IsAllSkinOpen());

  SetUnlockAll(true);
  // The same catalogue again, now with the option on: the list grows from one skin to all three,
  // in catalogue order.
  controller->Init(&catalogue, &playerConfig);
  EXPECT_EQ(Save().UnlockSkins, (std::vector{TypeSkinEnum::Default, TypeSkinEnum::SkinMonk, TypeSkinEnum::SkinRed}));
  EXPECT_TRUE(controller->IsAllSkinOpen());
  engine::LogCapture log;
  // No locked skin is left, so the call logs its message, which says that all skins are open, and
  // the worn skin stays as it was.
  controller->TestBuySkin();
  EXPECT_TRUE(log.Contains("Все скины открыты"));
  EXPECT_EQ(Save().CurrentTypeSkin, TypeSkinEnum::SkinMonk);
}

TEST_F(SkinCollectionTest, TheRandomUnlockSkipsOwnedAndWeightlessSkins) {
  struct Case {
    const char* name;
    Weights weights;
    std::vector<TypeSkinEnum> owned;
    std::set<TypeSkinEnum> drawable;
  };
  // In the first case the owned skin has the highest weight, 9, and must still not be drawn; of
  // the locked ones, weights 2 and 1 can win and 0 cannot. In the second case the only locked skin
  // has weight 0, and the draw must return it all the same.
  const Case cases[] = {
      {"weight 0 loses to any weight",
       {{TypeSkinEnum::Default, 9}, {TypeSkinEnum::SkinFlush, 0}, {TypeSkinEnum::SkinMonk, 2}, {TypeSkinEnum::SkinRed, 1}},
       {TypeSkinEnum::Default},
       {TypeSkinEnum::SkinMonk, TypeSkinEnum::SkinRed}},
      {"the last locked skin whatever its weight",
       {{TypeSkinEnum::Default, 9}, {TypeSkinEnum::SkinFlush, 0}, {TypeSkinEnum::SkinMonk, 2}},
       {TypeSkinEnum::Default, TypeSkinEnum::SkinMonk},
       {TypeSkinEnum::SkinFlush}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.weights, c.owned);
    std::set<TypeSkinEnum> drawn;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      // A fixed seed per draw makes the test repeatable, and 300 of them are ample for both
      // candidates to turn up.
      engine::Random::Seed(seed);
      drawn.insert(controller->GenerateIdUnlockSkin());
    }
    // Comparing the whole sets checks both directions: each allowed skin was drawn at least once
    // and no other one was.
    EXPECT_EQ(drawn, c.drawable);
  }
}

TEST_F(SkinCollectionTest, UnlockingASkinDressesTheLivePlayerAtOnce) {
  // Just one skin is locked, so the random unlock below can have a single outcome.
  Start({{TypeSkinEnum::Default, 1}, {TypeSkinEnum::SkinPolice, 1}}, {TypeSkinEnum::Default});
  game::Player* player = SpawnPlayer();
  // Dresses the player first, so that the unlock has an old outfit to replace.
  controller->SetSkin(TypeSkinEnum::Default);
  ASSERT_NE(player->GetSkin(), nullptr);

  controller->TestBuySkin();
  EXPECT_EQ(Save().CurrentTypeSkin, TypeSkinEnum::SkinPolice);
  EXPECT_EQ(Save().UnlockSkins, (std::vector{TypeSkinEnum::Default, TypeSkinEnum::SkinPolice}));
  EXPECT_EQ(Worn(*player), "Skin_SkinPolice");
  // The replaced outfit is gone only after this frame. The count includes inactive objects, so an
  // outfit that was merely hidden would show up as a second one.
  app.Step();
  EXPECT_EQ(player->GetGameObject().GetComponentsInChildren<game::Skin>(true).size(), 1u) << "the old outfit is gone";
}

TEST_F(SkinCollectionTest, FightersDrawTheirSkinFromTheWholeCatalogue) {
  // No skin is owned and one has weight 0, so the random unlock's rules would not allow this
  // result; the fighters' draw has to ignore both.
  Start({{TypeSkinEnum::SkinDeMorda, 1}, {TypeSkinEnum::SkinJohnWeek, 0}}, {});
  std::set<std::string> worn;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // Each round seeds first and then makes a new fighter, so the outfit depends on the seed and
    // not on what an earlier fighter wore.
    engine::Random::Seed(seed);
    game::Player* fighter = SpawnPlayer();
    // The bots' base set-up draws the outfit (the player itself wears the saved skin).
    fighter->game::Character::Init(playerConfig, 1);
    worn.insert(Worn(*fighter));
  }
  EXPECT_EQ(worn, (std::set<std::string>{"Skin_SkinDeMorda", "Skin_SkinJohnWeek"})) << "weights and ownership play no part";
}

TEST_F(SkinCollectionTest, ThePreviewShowsOneOutfitInThePlayersColours) {
  Start({{TypeSkinEnum::Default, 1}, {TypeSkinEnum::SkinStormtrooper, 1}}, {TypeSkinEnum::Default});
  engine::GameObject* stage = engine::FindGameObject("SkinPreview");
  ASSERT_NE(stage, nullptr);
  // The search includes inactive objects, so the camera is found while the preview is hidden.
  auto* camera = engine::FindObjectOfType<engine::Camera>(true);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->TargetTexture()->Name(), game::content::SkinPreviewTexture);
  // Counts active renderers only and looks them up anew at each call, so the same lambda serves
  // before showing and after hiding.
  const auto visibleRenderers = [stage] { return stage->GetComponentsInChildren<engine::MeshRenderer>(false).size(); };
  EXPECT_EQ(visibleRenderers(), 0u);

  controller->ShowModel(TypeSkinEnum::SkinStormtrooper);
  EXPECT_TRUE(camera->GetGameObject().ActiveSelf());
  std::set<std::string> shown;
  // Goes down two levels, from the stage to the turntable to the models, and gathers the active
  // ones, so a second outfit left on would make the set too large.
  for (engine::Transform* table : stage->GetTransform().Children()) {  // the models stand on a turntable
    for (engine::Transform* model : table->Children()) {
      if (model->GetGameObject().ActiveSelf()) shown.insert(TemplateOf(model->GetGameObject()));
    }
  }
  int tinted = 0;
  for (engine::MeshRenderer* renderer : stage->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    // The shared material is compared because tinting draws with an instance whose name carries a
    // suffix. Parts in other materials keep their own colours and are passed over.
    if (renderer->SharedMaterial()->Name() != game::content::CharacterMaterialName) continue;
    ++tinted;
    EXPECT_EQ(renderer->DrawMaterial(0)->BaseColor(), playerConfig.BaseColor());
    EXPECT_EQ(renderer->DrawMaterial(0)->EmissionColor(), playerConfig.EmissionColor());
  }
  EXPECT_EQ(shown, std::set<std::string>{"Skin_SkinStormtrooper"});
  // The lower bound matters: with no matching renderer at all, the colour checks in the loop would
  // not have run.
  EXPECT_GE(tinted, 6) << "the whole body, bound to the preview's own bones";

  controller->HideShowModel();
  EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
  EXPECT_EQ(visibleRenderers(), 0u);
}

TEST_F(SkinCollectionTest, OnlyInstancesOfTheMarkedMaterialAreTinted) {
  const auto marked = engine::Material::Create("Character", engine::Colors::White);
  // Its name starts with the marked material's name, so a match by prefix would wrongly colour it
  // as well.
  const auto lookalike = engine::Material::Create("CharacterEyes", engine::Colors::Black);
  engine::Scene& scene = app.ActiveScene();
  engine::GameObject* root = scene.CreateObject("Outfit");
  auto* part = scene.CreateObject("Part", &root->GetTransform())->AddComponent<engine::MeshRenderer>();
  // The marked material takes slot 0 and the lookalike slot 1 of the same renderer, so the tint
  // has to be decided per slot and not per renderer.
  part->SetSharedMaterials({marked, lookalike});
  game::SkinParts parts;
  parts.meshRenderers = {part};
  parts.characterMaterial = marked;
  auto* skin = root->AddComponent<game::Skin>();
  skin->SetParts(std::move(parts));

  skin->SetColor(playerConfig.BaseColor(), playerConfig.EmissionColor(), nullptr);
  // The suffix shows that the colour went into an instance of the material; outfits that share the
  // original are not recoloured.
  EXPECT_EQ(part->DrawMaterial(0)->Name(), "Character (Instance)");
  EXPECT_EQ(part->DrawMaterial(0)->BaseColor(), playerConfig.BaseColor());
  EXPECT_EQ(part->DrawMaterial(1)->BaseColor(), engine::Colors::Black) << "a name that only begins like the mark";
  // The skin hands out the very instance that is drawn, so a later change to it shows on the part.
  EXPECT_EQ(skin->NewCharacterMaterial(), part->DrawMaterial(0));
}

TEST_F(SkinCollectionTest, ARebornFighterGetsItsLooseAccessoriesBackHalfASecondLater) {
  game::Player* player = SpawnPlayer();
  // Dresses the fighter directly by template name, so this test needs neither a catalogue nor the
  // controller's Init.
  player->SetSkin(game::content::SkinTemplateName(TypeSkinEnum::SkinBeachDude));
  engine::Transform& hat = player->GetSkin()->MeshRenderers().front()->GetTransform();
  // A copy of the position, taken before the hat is moved, to compare with later.
  const glm::vec3 rest = hat.LocalPosition();
  hat.SetLocalPosition(rest + glm::vec3(1, -2, 0));

  player->GetSkin()->ResetReborn();
  // 0.4 s is still short of the half second and the hat must be out of place; the next 0.2 s bring
  // the clock to 0.6 s, when it must be back.
  app.RunFor(0.4f);
  EXPECT_NE(hat.LocalPosition(), rest);
  app.RunFor(0.2f);
  EXPECT_EQ(hat.LocalPosition(), rest);
}

TEST_F(SkinCollectionTest, TheAuthoredCatalogueHoldsEveryOutfitOnceWithPaintedIcons) {
  // The icons have to be registered before the library is asked to paint them further down.
  game::content::RegisterShopIcons();
  const auto& authored = engine::Resources::Load<game::SkinsConfig>(game::SkinsConfig::AssetName);
  EXPECT_GT(authored.CostUnlock(), 0);
  std::set<TypeSkinEnum> kinds;
  for (const game::SkinInfo& info : authored.SkinsInfo()) {
    SCOPED_TRACE(info.Skin());
    // Insert reports false for a kind that is already there, so a double entry fails at its own
    // name.
    EXPECT_TRUE(kinds.insert(info.TypeSkin()).second);
    EXPECT_EQ(info.Skin(), game::content::SkinTemplateName(info.TypeSkin()));
    EXPECT_GT(info.Chance(), 0) << "every outfit can be won";
    EXPECT_EQ(info.SkinSprite(), game::content::SkinIconName(info.TypeSkin(), false));
    EXPECT_EQ(info.SkinLockSprite(), game::content::SkinIconName(info.TypeSkin(), true));
    const engine::PixelImage owned = engine::SpriteLibrary::Paint(info.SkinSprite(), 32);
    const engine::PixelImage locked = engine::SpriteLibrary::Paint(info.SkinLockSprite(), 32);
    ASSERT_FALSE(owned.Empty());
    ASSERT_FALSE(locked.Empty());
    // The locked picture must differ in its pixels and not just in its name, or the player could
    // not tell the two apart.
    EXPECT_NE(owned.rgba, locked.rgba);
  }
  // Since duplicates fail above, nine kinds also means nine entries. A new outfit in the catalogue
  // needs this number raised.
  EXPECT_EQ(kinds.size(), 9u);
}

}  // namespace
