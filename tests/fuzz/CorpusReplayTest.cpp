// Every seed and every input that once broke a reader, fed through the same entries the fuzzer
// drives, so that what fuzzing found stays fixed in the ordinary test run.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

TEST(CorpusReplayTest, EverySeedAndRegressionPassesThroughItsReader) {
  const std::filesystem::path root = BLADEISLE_FUZZ_DIR;
  for (const fuzz::Target& target : fuzz::Targets()) {
    int inputs = 0;
    for (const char* folder : {"corpus", "regressions"}) {
      const auto dir = root / folder / target.name;
      if (!std::filesystem::is_directory(dir)) continue;
      for (const auto& file : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(file.path().string());
        const auto text = engine::ReadWholeFile(file.path());
        ASSERT_TRUE(text);
        // A broken promise or a crash aborts the whole test binary, naming the input above.
        std::fprintf(stderr, "replay %s\n", file.path().c_str());
        target.entry(reinterpret_cast<const uint8_t*>(text->data()), text->size());
        ++inputs;
      }
    }
    EXPECT_GT(inputs, 0) << "no seeds for " << target.name;
  }
}

}  // namespace
