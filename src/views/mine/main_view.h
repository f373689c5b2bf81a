// The controller of a mine's scene: it builds the column of shafts, scrolls it, greets the player with the
// popup that is due, and notes when the mine was left.
#pragma once

#include <memory>
#include <vector>

#include "core/game_const.h"
#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class ElevatorView;
class Image;
class ShaftBarrierView;
class ShaftItem;
class ShaftItemView;
class Text;
enum class ChestType;

class MainView : public ViewBase {
 public:
  static constexpr int kMaxShafts = GameConst::_SHAFT_MAX_COUNT;
  // Of one shaft's row.
  static constexpr float height = 170;
  static constexpr float kDeepestScroll = 4764;

  // Null until the rows are built.
  [[nodiscard]] Object* GetFirstShaft() const;
  [[nodiscard]] int ShaftCount() const { return static_cast<int>(shaftList.size()); }
  void UnlockNewShaft();
  void SetLockShaftActive(bool active);
  // `stationIndex` picks among shafts.
  void RefreshManagers(EManagerType type, int stationIndex);

  // `position` counts from 0 at the top.
  void ShowBoxAni(int position);
  void BoxAniFinish(int position);
  void ShowTransEffect() { transEffect->SetActive(true); }
  void HideTransEffect() { transEffect->SetActive(false); }

  void MoveToTop() { ScrollTo(0); }
  void MoveToBottom();
  void ShaftMoveCenter(int shaftID);

  void InitBoost();
  void OnGainChests(ChestType type, int count);

  MineType area = MineType::Gold;
  Handle<Object> scrollContent, shaftContent;
  Template shaftItemTemplate, shaftLockTemplate, barrierTemplate;
  Handle<ElevatorView> elevator;
  Handle<WarehouseView> warehouse;
  Handle<Image> boostImg;
  Handle<Object> transEffect;
  Handle<Text> mineName, prestigeLevel;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;

 private:
  void CreateMissingShafts(bool showEffect);
  void CreateShaft(bool showEffect);
  void PlaceLastRows();
  void ScrollTo(float depth);
  void OpenEntryPopup();
  [[nodiscard]] bool IsOfflineRewardDue() const;

  Handle<Object> lockShaft;
  Handle<ShaftBarrierView> barrier;
  std::vector<std::shared_ptr<ShaftItem>> shaftList;
  std::vector<Handle<ShaftItemView>> items;
  int index = 0;  // Of the next row to build.
};

}  // namespace lw
