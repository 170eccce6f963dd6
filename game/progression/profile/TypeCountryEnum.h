#pragma once
// The rivals' countries: country1 = 0 up to country25 = 24. country1 is the player's.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class TypeCountryEnum : int32_t {
  country1,
  country2,
  country3,
  country4,
  country5,
  country6,
  country7,
  country8,
  country9,
  country10,
  country11,
  country12,
  country13,
  country14,
  country15,
  country16,
  country17,
  country18,
  country19,
  country20,
  country21,
  country22,
  country23,
  country24,
  country25,
};

inline constexpr int CountryCount = 25;

// "country7" or the number 6.
void from_json(const nlohmann::json& json, TypeCountryEnum& type);

}  // namespace game
