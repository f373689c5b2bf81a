// Lets a manager go for half the price of the hire, or for all of it after an ad.
#pragma once

#include <memory>

#include "core/big_number.h"
#include "views/dialog_view.h"
#include "views/dialogs/stations/manager_card.h"

namespace lw {

class SellManagerView : public DialogView, public ManagerCard {
 public:
  void Sell();
  void SellWithAD();

  std::shared_ptr<ManagerItem> manager;
  Handle<Object> managerCell;

  Handle<Text> effectInfo, effectDuration;
  // The price of the hire, and the share of it that a plain sale brings.
  Handle<Text> price, refund;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SellFor(float share);

  BigNumber cost;
};

}  // namespace lw
