#pragma once
// A built-in scripted player for --autoplay: it plays levels from the saved level on, taking
// the win screen's next level and the fail screen's restart itself, and prints one JSON line
// per round and a summary. Its policy decides what it buys and which videos it watches. A
// round's line is printed once the game is back at the menu, so that it counts the reward paid
// on the way out. With the same seed it plays the same game.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "app/automation/AutoplayPolicy.h"

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app {

class AutoPlayer {
 public:
  // Game seconds after which a round that has not ended is reported as stuck and the run stops:
  // the longest real rounds last about a minute, and a run must end for its lines to be read.
  static constexpr double StuckRoundSeconds = 600;

  AutoPlayer(int levels, std::ostream& out, AutoplayPolicy policy = AutoplayPolicy::Sensible,
             double stuckRoundSeconds = StuckRoundSeconds)
      : _levelsWanted(levels), _out(out), _policy(policy), _stuckRoundSeconds(stuckRoundSeconds) {}

  // Looks at the game and acts (steers, stops to swing, presses the screens' buttons) before a frame.
  void BeforeFrame(engine::Engine& engine);
  int LevelsPlayed() const { return _levelsPlayed; }
  // One frame of fighting: steers the player toward the nearest bot, stops to swing, runs from
  // bigger blades. Scripts use it for their `fight` step.
  void Steer(engine::Engine& engine);
  // Lets go of the stick it steers with.
  static void ReleaseStick(engine::Input& input);

 private:
  struct Round {
    int level = 0;
    bool bonus = false;
    int64_t moneyAtStart = 0;
    double startTime = 0;
    int tries = 1;
    int64_t spentBefore = 0;  // on upgrades at the menu before it
    int purchasesBefore = 0;
    int speedLevel = 1, lengthLevel = 1;
    // Set when the round's result shows; printed back at the menu.
    std::optional<std::string> result;
    int kills = 0;
    double seconds = 0;
  };
  bool Press(const char* button);
  // One upgrade step a frame, as a person taps; false once there is nothing more to buy.
  bool BuyUpgrade();
  static int UpgradeLevels();  // both upgrades' levels added
  void StartRound(engine::Engine& engine);
  void FinishRound(engine::Engine& engine, const char* result);
  void PrintRound();
  void PrintSummary(engine::Engine& engine);
  void GiveUpStuckRound(engine::Engine& engine);

  int _levelsWanted;
  std::ostream& _out;
  AutoplayPolicy _policy;
  double _stuckRoundSeconds;
  std::map<int, int> _triesByLevel;
  struct MenuVisit {
    int64_t money = 0;
    int upgradeLevels = 0;
  };
  std::optional<MenuVisit> _sinceLastRound;  // the state when the last line was printed
  bool _doneShopping = false;
  int _shoppingFrames = 0;
  int _levelsPlayed = 0;
  int _wins = 0;
  bool _stuck = false;  // a round never ended, so the run stopped early
  int64_t _totalKills = 0;
  std::optional<Round> _round;
  int _framesStill = 0;
  int _framesBack = 0;
};

}  // namespace app
