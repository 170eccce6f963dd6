#pragma once
// The game's sounds, synthesized and registered in AudioClips at start-up under the names below
// (configuration assets and templates name them). Looping clips ("_loop", "ticking", "music")
// are cut so they repeat without a seam.

#include <string>
#include <vector>

namespace engine {

namespace clips {
inline constexpr const char* Swing = "swing";
inline constexpr const char* Death = "death";
inline constexpr const char* Coin = "coin";
inline constexpr const char* Break = "break";
inline constexpr const char* Explosion = "explosion";
inline constexpr const char* UltimateLoop = "ultimate_loop";
inline constexpr const char* Charge = "charge";
inline constexpr const char* Click = "click";
inline constexpr const char* Buy = "buy";
inline constexpr const char* Fireworks = "fireworks";
inline constexpr const char* Ticking = "ticking";
inline constexpr const char* WheelLoop = "wheel_loop";
inline constexpr const char* WheelStop = "wheel_stop";
inline constexpr const char* Revive = "revive";
inline constexpr const char* Win = "win";
inline constexpr const char* Fail = "fail";
inline constexpr const char* Music = "music";
}  // namespace clips

class StockClips {
 public:
  // Synthesizes every clip and registers it (again, replacing an earlier one of that name).
  static void RegisterAll();
  static const std::vector<std::string>& Names();
};

}  // namespace engine
