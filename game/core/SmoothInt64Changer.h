#pragma once
// A whole number on screen (the coins) that counts toward its target: a fifth of the way per
// call, at least one, snapping when fewer than two remain.

#include <cstdint>

namespace game {

class SmoothInt64Changer {
 public:
  void Init(int64_t value) { curValue = newValue = value; }
  void SetNewValue(int64_t value) { newValue = value; }
  int64_t CurValue() const { return curValue; }
  bool UpdateValue();

  int64_t curValue = 0;
  int64_t newValue = 0;
};

}  // namespace game
