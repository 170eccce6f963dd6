/*
 * Parses label markup in a single pass, copying text byte by byte into runs and the plain string
 * while tags change the current look. ApplyTag updates the bold depth, the colour stack or the
 * open link, and Emit starts a new run when the resulting look differs from the last one. A
 * rejected tag goes through Emit like other text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", {0, 0, 0, 1}},           {"blue", {0, 0, 1, 1}},         {"cyan", {0, 1, 1, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},   {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}}, {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.65f, 0, 1}},      {"purple", {0.5f, 0, 0.5f, 1}}, {"red", {1, 0, 0, 1}},  {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
};

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// No value means the colour was not understood, which makes the whole tag stay visible as text.
std::optional<Color> ParseColorValue(std::string_view value) {
  value = Unquote(value);
  if (!value.empty() && value.front() == '#') {
    Color color;
    if (ParseHexColor(std::string(value).c_str(), color)) return color;
    return std::nullopt;
  }
  for (const auto& [name, color] : NamedColors) {
    if (name == value) return color;
  }
  return std::nullopt;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

class Parser {
 public:
  explicit Parser(const Color& base) : _base(base) {}

  RichText Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
      // A rejected tag emits just its '<' and scanning resumes at the next byte, so a real tag
      // further in still works: in "<x<b>" the candidate "x<b" fails, "<x" is emitted, and then
      // <b> applies.
      if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
      Emit(text[i]);
      ++i;
    }
    return std::move(_out);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // A depth rather than a flag, so the inner </b> of a nested pair keeps bold on. Stopping at
      // 0 keeps a stray </b> from cancelling a later <b>.
      _bold = tag == "b" ? _bold + 1 : std::max(0, _bold - 1);
      return true;
    }
    if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
      return true;
    }
    if (tag == "i" || tag == "/i" || tag == "u" || tag == "/u" || tag == "s" || tag == "/s" || tag == "/size") return true;
    if (StartsWith(tag, "size=")) return true;
    if (StartsWith(tag, "#")) return PushColor(tag);
    if (StartsWith(tag, "color=")) return PushColor(tag.substr(6));
    if (StartsWith(tag, "link=")) {
      // The range starts empty at the current plain length, and </link> moves its end. A link that
      // is not closed keeps the empty range and covers no byte.
      _out.links.push_back({std::string(Unquote(tag.substr(5))), _out.plain.size(), _out.plain.size()});
      _openLink = true;
      return true;
    }
    if (tag == "/link") {
      if (_openLink) _out.links.back().end = _out.plain.size();
      _openLink = false;
      return true;
    }
    return false;
  }

  bool PushColor(std::string_view value) {
    std::optional<Color> color = ParseColorValue(value);
    if (!color) return false;
    // Tagged text fades with its label: alpha 0.5 in the tag and 0.5 in the base give 0.25.
    color->a *= _base.a;
    _colors.push_back(*color);
    return true;
  }

  void Emit(char c) {
    const Color color = _colors.empty() ? _base : _colors.back();
    const bool bold = _bold > 0;
    // Tags start with an ASCII '<', which never occurs inside a multi-byte UTF-8 character, so a
    // run break cannot split one.
    if (_out.runs.empty() || _out.runs.back().color != color || _out.runs.back().bold != bold) {
      _out.runs.push_back({"", color, bold});
    }
    _out.runs.back().text.push_back(c);
    _out.plain.push_back(c);
  }

  Color _base;
  std::vector<Color> _colors;
  int _bold = 0;
  bool _openLink = false;
  RichText _out;
};
}  // namespace

RichText ParseRichText(std::string_view text, const Color& baseColor) { return Parser(baseColor).Run(text); }

}  // namespace engine
