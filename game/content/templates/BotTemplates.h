#pragma once
// The bot templates ("Fighter_AI", "Fighter_AiBonus"): the shared fighter rig with a navigation
// agent, the bot's movement, input, sight, swing range, state components and a death burst.

#include "game/arena/BotSetup.h"

namespace game::content {

void RegisterBotTemplates();
// Declares the bots' configuration assets so that a broken one stops the start-up.
void DeclareBotAssets();
// How the arena builder loads and starts the bots of the game: AIConfig assets, and bonus bots
// that wait for their ring.
BotSetup GameBotSetup();

}  // namespace game::content
