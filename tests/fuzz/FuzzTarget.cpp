// One libFuzzer target; BLADEISLE_FUZZ_ENTRY names the entry of FuzzEntries.h it drives.

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzEntries.h"

// The readers log every mended value, and a fuzzing run would spend its time printing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::BLADEISLE_FUZZ_ENTRY(data, size); }
