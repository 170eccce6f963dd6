// The dictionary the game ships: every text in every language the game offers, with the
// arguments its callers format into it.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "game/localization/DTextSource.h"

namespace {

// Collects the distinct numbered placeholders of a text. As a set it ignores order and repetition,
// so a translation may turn "{0} of {1}" around or use {0} twice and still match. Named ones such
// as {name} are not digits in braces and do not count.
std::set<std::string> FormatArguments(const std::string& text) {
  static const std::regex argument(R"(\{\d+\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(ShippedDictionaryTest, EveryEntryReadsInEveryLanguageWithTheArgumentsOfItsEnglishText) {
  pugi::xml_document document;
  const std::string path = std::string(BLADEISLE_ASSET_DIR) + "/Localization.xml";
  ASSERT_TRUE(document.load_file(path.c_str())) << path;
  int entries = 0;
  for (const pugi::xml_node& entry : document.document_element().children()) {
    // Only elements are entries; other nodes between them have no attributes to compare.
    if (entry.type() != pugi::node_element) continue;
    ++entries;
    const std::string english = entry.attribute("EN").value();
    for (const std::string& code : game::DTextSource::KnownLanguageCodes()) {
      const pugi::xml_attribute text = entry.attribute(code.c_str());
      // Asserted before the value is read, because pugixml gives an empty string for a missing
      // attribute too.
      ASSERT_TRUE(text) << entry.name() << " has no " << code << " text";
      EXPECT_STRNE(text.value(), "") << entry.name() << " in " << code;
      EXPECT_EQ(FormatArguments(text.value()), FormatArguments(english)) << entry.name() << " in " << code;
    }
  }
  // Keeps the test from passing on a dictionary with few or no entries, where the loop would have
  // little to check.
  EXPECT_GT(entries, 50);
}

}  // namespace
