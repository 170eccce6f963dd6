/*
 * Tells two kinds of interstitial apart by fixed integer values.
 */
#pragma once

#include <cstdint>

namespace game {

enum class InterstitialType : int32_t { InterstitialStart = 0, Interstitial = 1 };

}  // namespace game
