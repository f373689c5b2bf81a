// The row below the last shaft, which sells the next one. Each watched ad takes an equal share off the price.
#pragma once

#include <string>

#include "core/big_number.h"
#include "views/view_base.h"

namespace lw {

class Button;
class ShaftItem;
class Text;
enum class AdFinishState;

class ShaftLockView : public ViewBase {
 public:
  void UnlockClick();
  void ShowADReward();
  void OnRewardlAdCompleted(AdFinishState state);

  void InitData();
  void InitView() { RefreshView(); }
  void RefreshView();
  void UnlockSuccess();

  Handle<Button> unlockBtn;
  Handle<Text> valueText, adcount;
  Handle<Object> hand;
  Handle<Object> btn1;  // Holds `unlockBtn`.
  Handle<Object> btn2;  // Plays an ad.

 protected:
  void OnEnable() override;

 private:
  [[nodiscard]] std::string AdCountKey() const;

  const ShaftItem* item = nullptr;  // The table's row of the next shaft, if there is one.
  int newIndex = 0;
  int count = 1;  // Of the mine's shafts.
  int countWatched = 0;
  BigNumber cost;
};

}  // namespace lw
