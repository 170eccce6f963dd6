#pragma once
// Hands each fighter its name and flag by its index in the arena: index 0 is the player (the
// player's name and the country1 flag), every other index a rival from an order of the
// countries shuffled anew at each level start. A rival shows name entry p with country entry p.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct ProfileConfig;
struct FlagSprite;

class ProfileController final : public engine::Component {
 public:
  // Text key of the player's name.
  const std::string& PlayerName() const { return _playerName; }

  // Keeps the configuration (owned by the resource cache) and shuffles the country order.
  void Init(const ProfileConfig* config);

  // The name in the current language. Within a level the same index always gives the same rival.
  std::string GetRandomName(int index) const;
  // The flag; one without bands (nothing to draw) before Init.
  const FlagSprite& GetRandomCountry(int index) const;

 private:
  // Where a fighter index falls in the country order: below n (the number of countries) as it
  // is, from n on divided by n, so index n shows the same rival as index 1. From n × n on the
  // quotient would run past the order, so it wraps round it: n × n shows the same rival as the
  // order's first entry and n × (n + 1) the same as index 1. Negative indices count as 0.
  int OrderPosition(int index) const;
  std::string LocalText(const std::string& key) const;

  std::string _playerName = "name_player";
  const ProfileConfig* _profileConfig = nullptr;
  std::vector<int> _indexCountry;
};

}  // namespace game
