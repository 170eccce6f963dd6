#pragma once
// The player's own parts on the shared fighter rig: steering, movement, the fighter itself with
// its ultimate, and the burst left where a hit killed it.

namespace engine {
class GameObject;
}

namespace game {
class Character;
}

namespace game::content {

// Adds them to a fighter root that already carries its ultimate.
Character* AddPlayerComponents(engine::GameObject& root);

}  // namespace game::content
