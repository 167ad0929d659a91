// The wallet: typed operations on the stored coin balance and chosen skin, and the promise
// that the balance key exists from the very first start. It keeps no copy of either.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class DataManager : public engine::Component, public ManagerSingleton<DataManager> {
 public:
  // Registers Instance and stores a balance of 0 when the store holds none.
  void Awake() override;

  // The stored balance, 0 when absent.
  int GetCoin() const;
  // Adds the signed amount to the stored balance, in one read and one write; a negative
  // amount spends, and the balance may go below 0 (but never past the ends of 32 bits).
  void UpdateCoin(int value);
  // The chosen skin's index, 0 when absent.
  int GetSkin() const;
  // Stores the chosen skin without checking that it is owned.
  void SetSkin(int value);
  // Logs the key, then says whether the store holds it (whatever its value).
  bool DidHaveKey(const std::string& key) const;
};

}  // namespace inkwall
