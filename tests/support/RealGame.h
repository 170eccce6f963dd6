#pragma once
// The real game booted in a test app, as `bladeisle --headless` starts it: assets, the stock
// sounds and the scenes registered, the random generator seeded, the first scene loaded.

#include <cstdint>

#include "tests/support/TestApp.h"

namespace test {

void BootRealGame(TestApp& app, uint64_t seed);

}  // namespace test
