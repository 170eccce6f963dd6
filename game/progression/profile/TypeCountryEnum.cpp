/*
 * Reads a country, given by name or number, into its enum value.
 */
#include "game/progression/profile/TypeCountryEnum.h"

#include <string>

#include <nlohmann/json.hpp>

namespace game {

void from_json(const nlohmann::json& json, TypeCountryEnum& type) {
  // Stays -1 for other kinds of JSON, such as null or 2.5, which are then refused below.
  int index = -1;
  if (json.is_number_integer()) index = json.get<int>();
  if (json.is_string()) {
    const std::string& name = json.get_ref<const std::string&>();
    for (int i = 0; i < CountryCount && index < 0; ++i) {
      // Names count from 1 and values from 0: "country7" matches at i = 6.
      if (name == "country" + std::to_string(i + 1)) index = i;
    }
  }
  if (index < 0 || index >= CountryCount) {
    throw nlohmann::json::type_error::create(302, "not a TypeCountryEnum: " + json.dump(), &json);
  }
  type = static_cast<TypeCountryEnum>(index);
}

}  // namespace game
