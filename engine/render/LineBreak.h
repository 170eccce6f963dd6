#pragma once
// Where a line may break inside a run with no spaces. Chinese and Japanese are written without
// spaces, so a line may break between any two of their characters, except before closing
// punctuation, small kana and the long-vowel mark (which must not start a line) and after
// opening brackets (which must not end one).

#include <cstdint>

namespace engine {

// Ideographs, kana, Hangul and the full-width forms: characters a line may break around.
bool IsWideCharacter(uint32_t codepoint);
// A line may break between `before` and `after` although no space stands between them.
bool BreakAllowedBetween(uint32_t before, uint32_t after);

}  // namespace engine
