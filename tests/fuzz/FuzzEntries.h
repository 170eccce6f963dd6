#pragma once
// The fuzzed entry points: each takes any bytes as the content of one input the game reads (a save
// file, the key-value store, the dictionary, a configuration asset, an automation script), feeds
// them through the game's own reader, and aborts when the reader crashes or breaks a promise (a
// record it accepts but would not write back as it read it, a value outside its range). The
// libFuzzer targets and the corpus replay in the test suite call the same functions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

int SaveFile(const uint8_t* data, size_t size);
int Prefs(const uint8_t* data, size_t size);
int Dictionary(const uint8_t* data, size_t size);
// The first byte picks the asset kind, the rest is its JSON.
int ConfigAsset(const uint8_t* data, size_t size);
int Script(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the corpus folder's name
  Entry entry;
};
const std::vector<Target>& Targets();

}  // namespace fuzz
