#pragma once
// The device's language as a two-letter upper-case code ("EN", "RU"): SDL's preferred locales,
// else the LC_ALL, LC_MESSAGES or LANG environment variable, else "EN". Tests set an override.

#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
 public:
  static std::string Code();

  // Makes Code() answer `code` (upper-cased); an empty code clears the override.
  static void SetOverride(std::string code);

  // The language of a locale name such as "ru_RU.UTF-8", "en-US" or "de"; empty for names
  // that carry no language ("C", "POSIX", "C.UTF-8", "").
  static std::string FromLocale(std::string_view locale);
};

}  // namespace engine
