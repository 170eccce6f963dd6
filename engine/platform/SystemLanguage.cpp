/*
 * Tries sources in turn until one yields a code: the override, SDL's locale list, the environment,
 * then "EN". SDL's names and the environment's both pass through FromLocale, so one rule decides
 * what counts as a language.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string& Override() {
  static std::string code;
  return code;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string FromSdl() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string code;
  for (const SDL_Locale* locale = locales; locale->language && code.empty(); ++locale) {
    code = SystemLanguage::FromLocale(locale->language);
  }
  SDL_free(locales);
  return code;
}

// In the order POSIX gives them precedence.
std::string FromEnvironment() {
  // The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=de_DE the
  // result is empty and LANG is not read.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    return SystemLanguage::FromLocale(value);
  }
  return {};
}

}  // namespace

std::string SystemLanguage::Code() {
  if (!Override().empty()) return Override();
  if (std::string code = FromSdl(); !code.empty()) return code;
  if (std::string code = FromEnvironment(); !code.empty()) return code;
  return "EN";
}

void SystemLanguage::SetOverride(std::string code) { Override() = Upper(std::move(code)); }

std::string SystemLanguage::FromLocale(std::string_view locale) {
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  if (locale.size() < 2 || !isLetter(locale[0]) || !isLetter(locale[1])) return {};
  // A third character must be a separator, so "POSIX" and three-letter codes such as "fil" give
  // nothing instead of a wrong two-letter code.
  if (locale.size() > 2 && std::string_view("_-.@").find(locale[2]) == std::string_view::npos) return {};
  return Upper(std::string(locale.substr(0, 2)));
}

}  // namespace engine
