#pragma once
// Told of the round's progress: the share of the needed kills already made.

namespace game {

class IProgressListener {
 public:
  virtual ~IProgressListener() = default;
  virtual void OnProgressChange(float newProgress) = 0;
};

}  // namespace game
