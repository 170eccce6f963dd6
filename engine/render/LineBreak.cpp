#include "engine/render/LineBreak.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr auto NoLineStart = std::to_array<uint32_t>({
    // Latin closing punctuation hangs on to the character before it.
    ',',
    '.',
    '!',
    '?',
    ':',
    ';',
    ')',
    ']',
    '}',
    '%',
    0x2019,
    0x201D,
    0x2026,
    // CJK closing punctuation, iteration marks and the long-vowel mark.
    0x3001,
    0x3002,
    0x3009,
    0x300B,
    0x300D,
    0x300F,
    0x3011,
    0x3015,
    0x3017,
    0x3019,
    0x301B,
    0x3005,
    0x309D,
    0x309E,
    0x30FB,
    0x30FC,
    0x30FD,
    0x30FE,
    // Small kana.
    0x3041,
    0x3043,
    0x3045,
    0x3047,
    0x3049,
    0x3063,
    0x3083,
    0x3085,
    0x3087,
    0x308E,
    0x3095,
    0x3096,
    0x30A1,
    0x30A3,
    0x30A5,
    0x30A7,
    0x30A9,
    0x30C3,
    0x30E3,
    0x30E5,
    0x30E7,
    0x30EE,
    0x30F5,
    0x30F6,
    // Full-width closing punctuation.
    0xFF01,
    0xFF09,
    0xFF0C,
    0xFF0E,
    0xFF1A,
    0xFF1B,
    0xFF1F,
    0xFF3D,
    0xFF5D,
    0xFF60,
    0xFF61,
    0xFF63,
    0xFF64,
});

constexpr auto NoLineEnd = std::to_array<uint32_t>({
    '(',    '[',    '{',    0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
    0x3014, 0x3016, 0x3018, 0x301A, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
});

template <size_t N>
bool Contains(const std::array<uint32_t, N>& list, uint32_t codepoint) {
  return std::find(list.begin(), list.end(), codepoint) != list.end();
}

}  // namespace

bool IsWideCharacter(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals, symbols and punctuation
         (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
         (c >= 0x31F0 && c <= 0x31FF) ||  // katakana extensions
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);  // ideographs, later extensions
}

bool BreakAllowedBetween(uint32_t before, uint32_t after) {
  if (!IsWideCharacter(before) && !IsWideCharacter(after)) return false;
  return !Contains(NoLineStart, after) && !Contains(NoLineEnd, before);
}

}  // namespace engine
