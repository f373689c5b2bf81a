// The row that stands in the lock row's place while a barrier blocks the way down. The player pays to start
// its countdown, and may shorten that with ads.
#pragma once

#include <memory>

#include "views/view_base.h"

namespace lw {

class BarrierItem;
class Button;
class Text;
enum class AdFinishState;
enum class BarrierStatus;

class ShaftBarrierView : public ViewBase {
 public:
  static constexpr int kSecondsPerAd = 1800;

  void BarrierClick();
  void AdBtnClick();
  void OnRewardlAdCompleted(AdFinishState state);

  // Also decides whether this row or the lock row shows, so it works while the row is inactive.
  void RefreshView();
  void ChangeState(BarrierStatus state);

  Handle<Button> barrierBtn;
  Handle<Object> adBtn, costPanel;
  Handle<Text> valueTxt, timeTxt;
  // Burns during the countdown.
  Handle<Object> fuse;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override { RefreshView(); }

 private:
  void OnFrame() override;
  [[nodiscard]] bool BlocksTheWay() const;
  void ShowCountdown();

  std::shared_ptr<BarrierItem> barrierInfo;  // Null when the table has no barriers.
  int shownSeconds_ = 0;
};

}  // namespace lw
