#pragma once
// Names the template a service is built from when the scene has none. A service declares
//   static constexpr TemplateAttribute Template{"ScreenToast"};
// an empty name means the template named after the service's qualified type name.

#include <string_view>

namespace game {

struct TemplateAttribute {
  std::string_view Name;
};

template <class T>
concept HasTemplateAttribute = requires {
  { T::Template } -> std::convertible_to<TemplateAttribute>;
};

}  // namespace game
