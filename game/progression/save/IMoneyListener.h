#pragma once
// Told of every change of the coin balance (coin labels). The listener unregisters itself
// before it goes away; the save data holds it by plain pointer.

#include <cstdint>

namespace game {

class IMoneyListener {
 public:
  virtual void OnMoneyChange(int64_t newMoney, int64_t oldMoney) = 0;

 protected:
  ~IMoneyListener() = default;
};

}  // namespace game
