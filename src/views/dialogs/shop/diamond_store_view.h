// Where diamonds come from: the store's packs, a rewarded ad and the offer wall.
#pragma once

#include <vector>

#include "views/dialog_view.h"

namespace lw {

class DiamondStoreView : public DialogView {
 public:
  static constexpr int kAdReward = 20;

  void WatchAD();
  void OpenOfferWall();

  Template shopItem;
  Handle<Object> content;

 protected:
  void OnFirstUpdate() override;

 private:
  void PayAdReward();

  std::vector<Handle<Object>> items;
};

}  // namespace lw
