#pragma once
// One measured run of the crowd scene with N fighters: the same warm-up, window, registry pass
// and figures as the peer engine's benchmark, as one JSON object with its field names.

#include <nlohmann/json.hpp>

#include "bench/crowd/CrowdScene.h"

namespace crowd {

nlohmann::ordered_json RunCrowd(int fighters, const SceneRules& rules);

}  // namespace crowd
