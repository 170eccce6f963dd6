#pragma once
// The real game booted in a test app, as `bladeisle --headless` starts it: assets, the stock
// sounds and the scenes registered, the random generator seeded, the first scene loaded. The
// privacy policy counts as accepted in an earlier run unless the test asks for its window.

#include <cstdint>

#include "tests/support/TestApp.h"

namespace test {

enum class Consent { AcceptedBefore, Asked };

void BootRealGame(TestApp& app, uint64_t seed, Consent consent = Consent::AcceptedBefore);

}  // namespace test
