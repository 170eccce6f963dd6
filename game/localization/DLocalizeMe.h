#pragma once
// Localises the text component on its own object once, when it starts: the dictionary text of
// `code`, or, with substitutions, `code` itself as a template whose placeholders are replaced in
// list order. A later language change is not followed.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class DTextSource;

class DLocalizeMe final : public engine::Component {
 public:
  class Substitute {
   public:
    std::string code;    // the placeholder in the template
    std::string result;  // a dictionary key, or the name of a registered special function

    // `input` with every occurrence of `code` replaced (ordinal); unchanged for a blank `code`.
    // A special function registered under `result` wins over the dictionary.
    std::string Apply(DTextSource* textSource, const std::string& input) const;

    // Texts computed when a label starts (a player's name, a version): a function under a name;
    // a second registration replaces it, and an empty function removes the name.
    static void RegisterSpecial(const std::string& match, std::function<std::string()> funcReplace);
    static bool HasSpecial(const std::string& match) { return SpecialResults().count(match) > 0; }

   private:
    static std::map<std::string, std::function<std::string()>>& SpecialResults();
  };

  // Authored. Without a source the application-wide dictionary is used.
  engine::Ref<DTextSource> textSource;
  std::string code;
  std::vector<Substitute> substitutes;

  // Puts one on the label's object for a dictionary key, the text drawn bold or not (bold goes
  // through a template with the key's text as its one substitution).
  static DLocalizeMe* Attach(engine::Text& label, const std::string& key, bool bold);

  void Init();
  // On the object's rich-text label when it has one, else on its plain text; with neither, nothing.
  void SetLocalizedText(const std::string& text);

 protected:
  void Start() override { Init(); }

 private:
  DTextSource& Source() const;

  bool _testedForTextComponent = false;
  bool _hasTextComponent = false;
  bool _isTextPro = false;
  engine::Ref<engine::Text> _localizedText;
  engine::Ref<engine::Text> _localizedTextPro;
};

}  // namespace game
