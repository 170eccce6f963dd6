/*
 * Builds the two stages on which the shops show their models in 3D. For each listed weapon or
 * outfit a template is instantiated under a turntable and hidden, and a separate camera is set up
 * to draw into a named texture. The camera and the list of models then go to the shop's controller
 * through SetPreview, which leaves the choice of what to show to the controller. A template that
 * cannot be used is logged and skipped, so the rest of the preview still gets built.
 */
#include "game/content/ShopPreview.h"

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/fighter/Skin.h"
#include "game/content/Turntable.h"
#include "game/content/templates/FighterTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/content/templates/WeaponTemplates.h"
#include "game/shop/SkinsController.h"
#include "game/shop/WeaponController.h"

namespace game::content {

namespace {

// Side of both preview textures; being square, they give a camera the same view in width and
// height.
constexpr int PreviewPixels = 512;
// Sets the order of the models handed to the controller. A weapon missing here gets no preview.
constexpr TypeWeaponEnum Weapons[] = {TypeWeaponEnum::SimpleSword, TypeWeaponEnum::LongSword,  TypeWeaponEnum::Machete,
                                      TypeWeaponEnum::Axe,         TypeWeaponEnum::Lightsaber, TypeWeaponEnum::IceCream,
                                      TypeWeaponEnum::Lolipop,     TypeWeaponEnum::Pan,        TypeWeaponEnum::Guitar};
constexpr TypeSkinEnum Skins[] = {TypeSkinEnum::Default,    TypeSkinEnum::SkinBeachDude, TypeSkinEnum::SkinDeMorda,
                                  TypeSkinEnum::SkinFlush,  TypeSkinEnum::SkinJohnWeek,  TypeSkinEnum::SkinMonk,
                                  TypeSkinEnum::SkinPolice, TypeSkinEnum::SkinRed,       TypeSkinEnum::SkinStormtrooper};

// Far below the island, so the arena camera never sees a stage and a stage camera sees only its own.
const glm::vec3 WeaponStage{0, -400, 0};
// The stages lie 40 units apart sideways. A camera with a 35 degree view, 5 units from its stage,
// sees about 1.6 units to either side there, so the neighbour stays well out of the picture.
const glm::vec3 SkinStage{40, -400, 0};

// The models stand on a slowly turning table at the stage's centre.
engine::Transform& BuildTurntable(engine::Scene& scene, engine::GameObject& stage, float degreesPerSecond) {
  // A child of the stage with no offset of its own, so it turns about the stage's centre and
  // carries the models with it.
  engine::GameObject* table = scene.CreateObject("Turntable", &stage.GetTransform());
  table->AddComponent<content::Turntable>()->SetDegreesPerSecond(degreesPerSecond);
  return table->GetTransform();
}

// The camera is created outside the stage's hierarchy, so `position` is in scene coordinates and
// the turning table does not move it.
engine::GameObject* BuildCamera(engine::Scene& scene, const char* name, const char* texture, const glm::vec3& position,
                                const glm::vec3& euler) {
  engine::GameObject* object = scene.CreateObject(name);
  object->GetTransform().SetLocalPosition(position);
  object->GetTransform().SetLocalEulerAngles(euler);
  auto* camera = object->AddComponent<engine::Camera>();
  // Keeps the main role with the arena's camera; a preview camera must not be picked up in its
  // place.
  camera->SetMainTagged(false);
  camera->SetFieldOfView(35);
  camera->SetClearMode(engine::CameraClear::SolidColor);
  // Clearing to zero alpha leaves the texture transparent around the model, so the shop's panel
  // shows through behind it.
  camera->SetBackgroundColor({0, 0, 0, 0});
  // The name passed here ties the texture to the sprite the shop displays; the two constants in
  // the header are the names to use.
  camera->SetTargetTexture(engine::RenderTexture::Create(PreviewPixels, PreviewPixels, texture));
  // The camera comes back fully set up but switched off, so it has to be activated before its
  // texture shows a model.
  object->SetActive(false);
  return object;
}

}  // namespace

void BuildWeaponPreview(engine::Scene& scene, WeaponController& weaponController) {
  engine::GameObject* stage = scene.CreateObject("WeaponPreview");
  stage->GetTransform().SetLocalPosition(WeaponStage);
  engine::Transform& table = BuildTurntable(scene, *stage, 45);
  // May end up shorter than Weapons when a template is missing, so an entry is to be found by its
  // type and not by its position.
  std::vector<WeaponModelView> models;
  for (TypeWeaponEnum type : Weapons) {
    engine::GameObject* model = engine::Templates::Instantiate(WeaponTemplateName(type), &table);
    if (!model) {
      engine::Log::Error("Weapon preview: no template " + WeaponTemplateName(type));
      // Skips this weapon only; the loop goes on with the next.
      continue;
    }
    // Blade up and leaning, turned a little so its depth shows.
    model->GetTransform().SetLocalPosition({0, -0.6f, 0});
    // Set on the model and not on the table, so the lean is kept while the table turns about its
    // upright axis.
    model->GetTransform().SetLocalEulerAngles({0, 25, -30});
    // All models share the same spot on the table, so two active ones would stand inside each
    // other.
    model->SetActive(false);
    models.push_back({type, model});
  }
  // Four units in front of the stage, where a 35 degree view takes in about 1.26 units above and
  // below the centre.
  engine::GameObject* camera = BuildCamera(scene, "WeaponPreviewCamera", WeaponPreviewTexture, WeaponStage + glm::vec3(0, 0, -4),
                                           glm::vec3(0));
  // The controller gets pointers; the objects themselves stay in the scene under the table.
  weaponController.SetPreview(camera, std::move(models));
}

void BuildSkinPreview(engine::Scene& scene, SkinsController& skinsController) {
  engine::GameObject* stage = scene.CreateObject("SkinPreview");
  stage->GetTransform().SetLocalPosition(SkinStage);
  engine::Transform& table = BuildTurntable(scene, *stage, 30);
  std::vector<SkinModelView> models;
  for (TypeSkinEnum type : Skins) {
    engine::GameObject* model = engine::Templates::Instantiate(SkinTemplateName(type), &table);
    // Folds two failures into one test: a template that could not be instantiated and one that
    // carries no Skin both end as null here.
    Skin* skin = model ? model->GetComponent<Skin>() : nullptr;
    if (!skin) {
      engine::Log::Error("Skin preview: no skin template " + SkinTemplateName(type));
      continue;
    }
    // The outfit's own bone tree, so hiding the model hides every piece of it.
    skin->Init(*BuildFighterSkeleton(model->GetTransform()));
    // Half a turn plus 20 degrees: the camera stands on the negative z side, so the outfit starts
    // out facing it slightly from an angle.
    model->GetTransform().SetLocalEulerAngles({0, 200, 0});
    // The preview shows the outfit whole, so its broken form is switched off. An outfit without
    // one returns null and needs nothing.
    if (engine::Transform* broken = skin->BrokenTransform()) broken->GetGameObject().SetActive(false);
    model->SetActive(false);
    // Stores the Skin itself; its game object can be reached through the component.
    models.push_back({type, skin});
  }
  // Faces the outfit's front from a little above the chest.
  engine::GameObject* camera = BuildCamera(scene, "SkinPreviewCamera", SkinPreviewTexture, SkinStage + glm::vec3(0, 1.1f, -5),
                                           glm::vec3(0));
  skinsController.SetPreview(camera, std::move(models));
}

}  // namespace game::content
