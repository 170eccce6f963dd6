#pragma once
// A shop preview model: the scene object shown while the shop previews one kind of item. The
// preview objects live in the same scene as the collection that shows them.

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

}  // namespace game
