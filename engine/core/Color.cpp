/*
 * Turns hex text into a colour, one digit pair per channel, and writes the result only once every
 * digit has parsed.
 */
#include "engine/core/Color.h"

#include <cstring>

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(const char* text, Color& color) {
  if (*text == '#') ++text;
  const size_t length = std::strlen(text);
  if (length != 6 && length != 8) return false;
  // Alpha starts at 1, so six digits give an opaque colour.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < length / 2; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, about 0.502; "ff" gives 1.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  color = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace engine
