// Sells levels of one station: 1, 10, 50, or as many as the coins pay for.
#pragma once

#include <array>
#include <optional>

#include "data/station.h"
#include "views/dialog_view.h"

namespace lw {

class Button;
class Image;
class ScrollBar;
class Text;
class UpgradeCellView;

class UpgradeView : public DialogView {
 public:
  // The selector offers these, and then "Max".
  static constexpr std::array levels{1, 10, 50};
  static constexpr int kMaxPosition = levels.size();

  void UpgradeClick();
  void Close() override;
  void OnValueChanged(float value);
  void SelectIndex(float value);

  // Shows what `level` further levels would cost and bring.
  void RefreshView(int level);
  void RefreshViewByIndex(int index);
  void RefreshCoin() { RefreshViewByIndex(curIndex); }

  EManagerType managerType = EManagerType::Shaft;
  // Picks among shafts; it does not matter for the elevator and the warehouse.
  int shaftIndex = 0;

  Handle<ScrollBar> scrollbar;
  Handle<Text> titleText, leveUpText, needValue, boostText, reward;
  Template upgradeCellTemplate;
  Handle<Object> content, dimand, cardItem, effect;
  Handle<Button> btnUpgrade;
  Handle<Image> proBar1, proBar2;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void ShowCardInUse();
  void AddRows();
  void ShowMilestone();
  void ShowPrice();
  void CountProgress(int boughtLevels) const;
  void ShowFirstTimeHint() const;

  std::optional<Station> station_;
  std::shared_ptr<ManagerItem> manager;
  std::vector<Handle<UpgradeCellView>> cells;
  int curIndex = 0;
  int addLevel = 0;
  BigNumber cost;
  float discount = 1;
  EManagerStatus curStatus = EManagerStatus::Idle;
};

}  // namespace lw
