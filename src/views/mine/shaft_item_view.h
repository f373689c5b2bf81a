// The row of one shaft: its miners, the box that they fill, its manager and its level.
#pragma once

#include <vector>

#include "views/mine/station_view.h"

namespace lw {

class MinerView;
class Particles;
class ShaftItem;
class Text;

class ShaftItemView : public StationView {
 public:
  // Counts from 1 at the top.
  [[nodiscard]] static int FloorOf(int shaftID) { return shaftID % 1000 + 1; }

  void Click();
  // Tips the box into the elevator, and rights it again.
  void TakeOut();
  void TakeOutFinish();
  void ShowEffect();

  void RefreshValueText();
  void RefresView();

  // Set by whoever makes the row, before its first update.
  std::shared_ptr<ShaftItem> shaftData;
  Handle<Image> bgImg;
  Handle<Object> box, boxOre;
  Handle<Particles> spill;
  Template minerTemplate;
  Handle<Object> minerParent, upgradeBtn, managerBtn;
  Handle<Text> coinValueText, lvText, floor;
  Handle<Object> effect;

 protected:
  void OnFirstUpdate() override;

 private:
  StationItem& Record() const override;
  void OnManagerRefreshed() override;
  void InitMiners();
  void CreateMiner();
  void TiltBox(float degrees);

  std::vector<Handle<MinerView>> miners;
  int index = 0;  // Of the next miner.
};

}  // namespace lw
