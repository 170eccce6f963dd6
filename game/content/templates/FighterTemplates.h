#pragma once
// The fighter rig built from primitives: bones for the skins to dress (Hips, Body, Head, arms,
// legs, the hand socket), the animator, the body capsule and rigid body, the name tag, the blood
// burst and the ultimate's discs. The concrete fighter components come from the caller, so the
// player's and the bots' templates share one rig.

#include <functional>
#include <string>

#include "game/combat/InfoDamage.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Character;
class CharacterAnim;
}  // namespace game

namespace game::content {

inline constexpr const char* PlayerFighterTemplate = "Fighter_Player";
inline constexpr const char* AiFighterTemplate = "Fighter_AI";
inline constexpr const char* AiBonusFighterTemplate = "Fighter_AiBonus";

struct FighterDef {
  std::string name;
  InfoDamage infoDamage;
  // Adds the concrete fighter, with its movement and input components, to the root.
  std::function<Character*(engine::GameObject& root)> addCharacter;
  std::function<CharacterAnim*(engine::GameObject& root)> addAnim;
};

engine::GameObject* BuildFighter(engine::Transform* parent, const FighterDef& def);
// The bare bone tree of the rig under `root` (no body, no animator), for outfits shown without
// a fighter; returns its top, the tree an outfit's Init binds to.
engine::Transform* BuildFighterSkeleton(engine::Transform& root);
// Registers the player's fighter; the bots' templates are registered with their own components.
void RegisterFighterTemplates();

}  // namespace game::content
