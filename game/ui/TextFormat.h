#pragma once
// Fills a dictionary text's "{0}" placeholders with one value ("LVL {0}" with 3 reads "LVL 3").

#include <string>

namespace game {

inline std::string FormatText(std::string pattern, const std::string& value) {
  static constexpr std::string_view Placeholder = "{0}";
  for (size_t at = pattern.find(Placeholder); at != std::string::npos; at = pattern.find(Placeholder, at + value.size()))
    pattern.replace(at, Placeholder.size(), value);
  return pattern;
}

}  // namespace game
