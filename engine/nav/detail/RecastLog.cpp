/*
 * Forwards Recast's build messages to engine::Log with a "Recast: " prefix, keeping errors and
 * warnings at their level and turning every other category into debug output.
 */
#include "engine/nav/detail/RecastLog.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void RecastLog::doLog(rcLogCategory category, const char* message, int length) {
  const std::string line = "Recast: " + std::string(message, static_cast<size_t>(length));
  switch (category) {
    case RC_LOG_ERROR: Log::Error(line); break;
    case RC_LOG_WARNING: Log::Warning(line); break;
    default: Log::Debug(line); break;
  }
}

}  // namespace engine::detail
