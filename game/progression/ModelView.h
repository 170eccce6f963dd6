#pragma once
// A shop preview: the scene objects shown while the shop previews one kind of item, and the
// preview camera, active only while a model shows. The preview objects live in the same scene as
// the collection that shows them.

#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/progression/TypeSkinEnum.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

class Skin;

template <class TypeEnum, class Model>
struct ModelView {
  TypeEnum Type{};
  engine::Ref<Model> ModelTransform;
};

using WeaponModelView = ModelView<TypeWeaponEnum, engine::GameObject>;
// The model is a fighter-less outfit bound to its own bone tree, tinted like the player.
using SkinModelView = ModelView<TypeSkinEnum, Skin>;

// The camera and the models of one collection's preview; one model shows at a time.
template <class TypeEnum, class Model>
class ModelPreview {
 public:
  void Set(engine::GameObject* camera, std::vector<ModelView<TypeEnum, Model>> models) {
    _camera = camera;
    _models = std::move(models);
  }

  // Activates the camera and shows the first model of that kind alone; null when there is none.
  Model* Show(TypeEnum type) {
    if (engine::GameObject* camera = _camera.Get()) camera->SetActive(true);
    HideModels();
    for (const ModelView<TypeEnum, Model>& view : _models) {
      Model* model = view.ModelTransform.Get();
      if (view.Type != type || !model) continue;
      ObjectOf(*model).SetActive(true);
      return model;
    }
    return nullptr;
  }

  void Hide() {
    if (engine::GameObject* camera = _camera.Get()) camera->SetActive(false);
    HideModels();
  }

 private:
  static engine::GameObject& ObjectOf(Model& model) {
    if constexpr (std::is_same_v<Model, engine::GameObject>) {
      return model;
    } else {
      return model.GetGameObject();
    }
  }

  void HideModels() {
    for (const ModelView<TypeEnum, Model>& view : _models) {
      if (Model* model = view.ModelTransform.Get()) ObjectOf(*model).SetActive(false);
    }
  }

  engine::Ref<engine::GameObject> _camera;
  std::vector<ModelView<TypeEnum, Model>> _models;
};

}  // namespace game
