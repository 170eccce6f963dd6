/*
 * Turns a key or a template into text and writes it to a label beside the component. Without
 * substitutes Init looks the code up directly; otherwise each substitute rewrites what the one
 * before it left, so a replacement may itself bring in a later placeholder.
 */
#include "game/localization/DLocalizeMe.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/DLocalizationManager.h"

namespace game {

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement containing the placeholder is
  // not expanded again and the loop ends.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace

std::map<std::string, std::function<std::string()>>& DLocalizeMe::Substitute::SpecialResults() {
  // Built on first use, so a function can be registered even while other statics are still being
  // initialised.
  static std::map<std::string, std::function<std::string()>> functions;
  return functions;
}

void DLocalizeMe::Substitute::RegisterSpecial(const std::string& match, std::function<std::string()> funcReplace) {
  if (funcReplace) {
    SpecialResults()[match] = std::move(funcReplace);
  } else {
    SpecialResults().erase(match);
  }
}

std::string DLocalizeMe::Substitute::Apply(DTextSource* textSource, const std::string& input) const {
  // An empty code counts as blank too; searching for an empty string would match at every
  // position.
  if (IsBlank(code)) return input;
  std::string replacement;
  if (const auto special = SpecialResults().find(result); special != SpecialResults().end()) {
    replacement = special->second();
  } else {
    replacement = (textSource ? *textSource : DLocalizationManager::Instance()).GetLocalText(result);
  }
  return ReplaceAll(input, code, replacement);
}

DTextSource& DLocalizeMe::Source() const {
  if (DTextSource* source = textSource.Get()) return *source;
  return DLocalizationManager::Instance();
}

DLocalizeMe* DLocalizeMe::Attach(engine::Text& label, const std::string& key, bool bold) {
  auto* localize = label.GetGameObject().AddComponent<DLocalizeMe>();
  if (!bold) {
    localize->code = key;
    return localize;
  }
  // The tags belong to the template, not the dictionary: a key whose text is Play ends up as
  // <b>Play</b>.
  constexpr const char* Placeholder = "{text}";
  localize->code = std::string("<b>") + Placeholder + "</b>";
  localize->substitutes.push_back({Placeholder, key});
  return localize;
}

void DLocalizeMe::Init() {
  if (substitutes.empty()) return SetLocalizedText(Source().GetLocalText(code));
  std::string text = code;
  for (const Substitute& substitute : substitutes) text = substitute.Apply(textSource.Get(), text);
  SetLocalizedText(text);
}

void DLocalizeMe::SetLocalizedText(const std::string& text) {
  // The search runs once even if it finds nothing, so labels added to the object later are not
  // noticed.
  if (!_testedForTextComponent) {
    _testedForTextComponent = true;
    // One object may carry both kinds: a label that reads tags and one that shows them as written.
    for (engine::Text* label : GetGameObject().GetComponents<engine::Text>()) {
      engine::Ref<engine::Text>& slot = label->RichTextEnabled() ? _localizedTextPro : _localizedText;
      // The first label of each kind wins.
      if (!slot) slot = label;
    }
    _isTextPro = static_cast<bool>(_localizedTextPro);
    _hasTextComponent = _isTextPro || _localizedText;
  }
  if (!_hasTextComponent) return;
  engine::Text* label = _isTextPro ? _localizedTextPro.Get() : _localizedText.Get();
  if (label) label->SetText(text);
}

}  // namespace game
