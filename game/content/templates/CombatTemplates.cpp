/*
 * Runs the fighter, bot, weapon and skin registrations one after the other; the templates
 * themselves are defined by the functions called here.
 */
#include "game/content/templates/CombatTemplates.h"

#include "game/content/templates/BotTemplates.h"
#include "game/content/templates/FighterTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/content/templates/WeaponTemplates.h"

namespace game::content {

void RegisterCombatTemplates() {
  RegisterFighterTemplates();
  RegisterBotTemplates();
  RegisterWeaponTemplates();
  RegisterSkinTemplates();
}

}  // namespace game::content
