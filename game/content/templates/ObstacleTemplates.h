#pragma once
// The arena's obstacle and pickup templates built from primitives: per world look eight
// breakable kinds ("Meadow_Haystack", "Desert_Cactus", ...), the common ones ("Obstacle_Crate",
// "Obstacle_Barrel", "Obstacle_Vase", the shrinking "Obstacle_Box"), the bomb ("Obstacle_Bomb")
// and coins worth 1 to 5 ("Coin_1" ... "Coin_5", "Obstacle_Coin" worth 1).

#include <string>

namespace game::content {

inline constexpr const char* BombMaterialName = "BombBody";

std::string CoinTemplateName(int value);
void RegisterObstacleTemplates();

}  // namespace game::content
