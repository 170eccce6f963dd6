#pragma once
// A Recast build context that reports Recast's warnings and errors through engine::Log (Recast
// itself prints nothing).

#include <Recast.h>

namespace engine::detail {

class RecastLog final : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(rcLogCategory category, const char* message, int length) override;
};

}  // namespace engine::detail
