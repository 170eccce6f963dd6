#pragma once
// Registers the fighter, weapon and skin templates the combat configuration names.

namespace game::content {

void RegisterCombatTemplates();

}  // namespace game::content
