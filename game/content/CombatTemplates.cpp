/*
 * Registers the fighter, bot, weapon and skin templates, in that order, so that callers need only
 * one entry point.
 */
#include "game/content/CombatTemplates.h"

#include "game/content/BotTemplates.h"
#include "game/content/FighterTemplates.h"
#include "game/content/SkinTemplates.h"
#include "game/content/WeaponTemplates.h"

namespace game::content {

void RegisterCombatTemplates() {
  RegisterFighterTemplates();
  RegisterBotTemplates();
  RegisterWeaponTemplates();
  RegisterSkinTemplates();
}

}  // namespace game::content
