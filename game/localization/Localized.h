#pragma once
// One label of a GUILocalizationTool list: a dictionary key and the label it fills. The plain
// kind shows tags as written; the rich kind reads them.

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Localized {
 public:
  virtual ~Localized() = default;
  std::string key;
  // Sets the label to the application-wide dictionary's text for `key`.
  virtual void Localize() = 0;
};

class LocalizedText final : public Localized {
 public:
  engine::Ref<engine::Text> text;
  void Localize() override;
};

class LocalizedTextMP final : public Localized {
 public:
  engine::Ref<engine::Text> text;
  void Localize() override;
};

}  // namespace game
