/*
 * Converts between bytes and Base64 text by packing three bytes, or four 6-bit characters, into
 * one 24-bit group. Encode walks the alphabet forwards, while Decode uses a reverse table built
 * from it at compile time, so the two cannot disagree. Decode stops at the first fault and returns
 * no partial result.
 */
#include "game/progression/save/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace game::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotInAlphabet = -1;

constexpr std::array<int, 256> MakeValues() {
  std::array<int, 256> values{};
  for (int& value : values) value = NotInAlphabet;
  // Indexed as unsigned char, since a plain char may be negative.
  for (std::size_t i = 0; i < Alphabet.size(); ++i) values[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
  return values;
}

constexpr std::array<int, 256> Values = MakeValues();

std::optional<std::string> Fail(std::string* problem, std::string what) {
  if (problem) *problem = std::move(what);
  return std::nullopt;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give 2 groups, so 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      // A group of n bytes needs n + 1 characters and the rest is padding: the single byte "M"
      // (0x4D) gives the values 19 and 16, hence "TQ==".
      text += j <= count ? Alphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return text;
}

std::optional<std::string> Decode(std::string_view text, std::string* problem) {
  if (text.size() % 4 != 0) {
    return Fail(problem, "length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding may only end the text: "xx==" or "xxx=".
    const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
    uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      // Padding counts as zero bits. An "=" anywhere else has no value in the table and is refused
      // like a foreign character.
      const int value = j < 4 - padding ? Values[static_cast<unsigned char>(text[i + j])] : 0;
      if (value == NotInAlphabet) {
        return Fail(problem, "character " + std::to_string(i + j) + " is not Base64");
      }
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    // Each padding character takes one byte off the group: "TQ==" has two, so only the top byte,
    // "M", is written.
    for (std::size_t j = 0; j < 3 - padding; ++j) bytes += static_cast<char>((group >> (16 - 8 * j)) & 0xFF);
  }
  return bytes;
}

}  // namespace game::Base64
