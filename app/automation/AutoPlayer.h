#pragma once
// A built-in scripted player for --autoplay: it plays levels from the saved level on, taking
// the win screen's next level and the fail screen's restart itself, and prints one JSON line
// per level and a summary. With the same seed it plays the same game.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Input;
}

namespace app {

class AutoPlayer {
 public:
  AutoPlayer(int levels, std::ostream& out) : _levelsWanted(levels), _out(out) {}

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
  };
  bool Press(const char* button);
  void StartRound(engine::Engine& engine);
  void FinishRound(engine::Engine& engine, const char* result);
  void PrintSummary(engine::Engine& engine);

  int _levelsWanted;
  std::ostream& _out;
  int _levelsPlayed = 0;
  int _wins = 0;
  int64_t _totalKills = 0;
  std::optional<Round> _round;
  int _framesStill = 0;
  int _framesBack = 0;
};

}  // namespace app
