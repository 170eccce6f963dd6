#pragma once
// The prize wheel of the scene: when it may spin next (kept in the key-value store as local-clock
// seconds since 1970, so it survives restarts), a half-second countdown for the menu that runs on
// real time, the weighted draw of a prize, and the reminder for its next opening.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

struct RouletteConfig;

class RouletteController final : public engine::Component {
 public:
  // Seconds of real time between two countdown reports.
  static constexpr float TimerPeriod = 0.5f;
  static constexpr float ReminderRepeatHours = 12.0f;

  // The countdown: time left until the wheel may spin, and whether it may spin now.
  engine::Event<std::chrono::seconds, bool> OnTimerAction;

  void SetAddOpenSecond(int32_t seconds) { _addOpenSecond = seconds; }
  int32_t AddOpenSecond() const { return _addOpenSecond; }
  void SetPushText(std::string key) { _pushText = std::move(key); }

  // Stores the segments, clears the ready flag and starts the countdown; on the very first start
  // the wheel is ready at once.
  void Init(const game::RouletteConfig* config);
  // Tells the countdown listeners at once.
  void GetTimer();
  // The wheel was used: the next cooldown starts and the listeners hear of it at once.
  void OnRouletteSuccess();
  // Stores now + the cooldown and replaces the reminder with one for that moment.
  void SetNextRouletteTime();
  // A weighted draw among the segment indexes given; -1 when none is given.
  int32_t GenerateIdUnlock(const std::vector<int32_t>& lockIndexes) const;

  const game::RouletteConfig* RouletteConfig() const { return _rouletteConfig; }
  bool RoulettePrepare() const { return _roulettePrepare; }
  // The stored opening time minus now (negative once it has passed).
  std::chrono::seconds Remaining() const;

 private:
  engine::Routine UpdateTimer();
  void Report(std::chrono::seconds remaining, bool ready);
  static int64_t Now();
  static void StoreTime(int64_t localSeconds);

  int32_t _addOpenSecond = 3600;
  std::string _pushText = "title_push";
  const game::RouletteConfig* _rouletteConfig = nullptr;
  bool _roulettePrepare = false;
  engine::RoutineHandle _timer;
};

}  // namespace game
