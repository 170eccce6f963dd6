#pragma once
// The skin templates a fighter may be dressed in, as the skin collection lists them.

#include <string>

namespace game {

class ISkinCatalogue {
 public:
  virtual ~ISkinCatalogue() = default;
  virtual int SkinCount() const = 0;
  // The name of the template of entry `index` (0 .. SkinCount() - 1).
  virtual std::string SkinTemplate(int index) const = 0;
};

}  // namespace game
