/*
 * Checks how a two-letter upper-case language code is read from a locale name, and that an
 * override wins over the environment until it is cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SystemLanguage.h"

using engine::SystemLanguage;

namespace {

TEST(SystemLanguageTest, ReadsTheLanguageOfALocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "RU"}, {"en_US", "EN"}, {"de", "DE"}, {"pt-BR", "PT"}, {"fr_FR@euro", "FR"}, {"uk.UTF-8", "UK"}, {"C", ""},
      {"C.UTF-8", ""},       {"POSIX", ""},   {"", ""},     {"fil_PH", ""},  {"1a_XX", ""},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(SystemLanguage::FromLocale(locale), code) << locale;
}

TEST(SystemLanguageTest, FollowsTheEnvironmentUnlessOverridden) {
  // LC_ALL and the others outrank LANG in the usual locale lookup, so a value inherited from the
  // shell would hide the one set below.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(variable);
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(SystemLanguage::Code(), "RU");

  setenv("LANG", "C", 1);
  EXPECT_EQ(SystemLanguage::Code(), "EN") << "no language anywhere falls back to English";

  SystemLanguage::SetOverride("ru");
  EXPECT_EQ(SystemLanguage::Code(), "RU");
  // An empty override hands the choice back to the environment, where LANG is still "C".
  SystemLanguage::SetOverride("");
  EXPECT_EQ(SystemLanguage::Code(), "EN");
}

}  // namespace
