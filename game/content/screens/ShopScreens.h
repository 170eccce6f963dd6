#pragma once
// The templates of the two shops (ScreenShopWeapon, ScreenShopSkin): one layout, each with its own
// preview texture and fireworks stage.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

engine::GameObject* BuildShopWeapon(engine::Transform* parent);
engine::GameObject* BuildShopSkin(engine::Transform* parent);

}  // namespace game
