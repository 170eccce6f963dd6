#pragma once
// Told once ads are switched off during the run (the no-ads product was bought).

namespace game {

class IDisableAdsListener {
 public:
  virtual ~IDisableAdsListener() = default;
  virtual void OnAdsDisabled() = 0;
};

}  // namespace game
