#pragma once
// Rich-text tags of UI labels into runs of one look: <color=#rrggbb[aa]>, <color=red>,
// <#rrggbb>, </color>, <b>, </b>, <link="id">...</link> (the text stays, the id is reported),
// and <size>, <i>, <u>, <s>, which are accepted and not applied. Anything else that looks like
// a tag is kept as text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

struct UiTextLink {
  std::string id;
  size_t begin = 0;  // byte range in the plain text
  size_t end = 0;
};

struct RichText {
  std::vector<UiTextRun> runs;
  std::vector<UiTextLink> links;
  std::string plain;  // the text without tags
};

// `baseColor` colours the text outside colour tags; a tag's colour takes the base's alpha.
RichText ParseRichText(std::string_view text, const Color& baseColor);

}  // namespace engine
