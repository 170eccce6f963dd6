#pragma once
// A number on screen that counts toward its target, one step per call (its owner calls it
// once per frame).

namespace game {

class SmoothFloatChanger {
 public:
  void Init(float value) { curValue = newValue = value; }
  void SetNewValue(float value) { newValue = value; }
  float CurValue() const { return curValue; }
  // A fifteenth of the remaining distance; true while the value had not arrived.
  bool UpdateValue();
  // A step of frame time × distance × speed; true while the value had not arrived.
  bool UpdateValue(float speed);

  float curValue = 0;
  float newValue = 0;
};

}  // namespace game
