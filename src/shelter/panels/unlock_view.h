// The panel of the next locked floor: what it takes to open it.
#pragma once

#include "shelter/config/floor_data.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

class UI_UnlockView : public PanelHud {
 public:
  Handle<Text> t_title, t_condTitle, t_watchAds, t_floorName;
  Handle<Image> img_floor;
  std::array<CostRow, 4> condRows;
  Handle<Button> btn_unlock, btn_adUnlock;
  Sprite sp_person, sp_food, sp_water, sp_elec, sp_right, sp_wrong;

  void RefreshLanguage() override;

 protected:
  void OnFirstUpdate() override;

 private:
  void ShowCondition(const CostRow& row, const UnlockFloorData::Cost& cost) const;
};

class UnlockView : public Singleton<UnlockView>, public ModalPanel {
 public:
  Handle<UI_UnlockView> _UI_UnlockView;
  int FloorIndex = 0;
  const UnlockFloorData::Cond* mCond = nullptr;
  std::shared_ptr<S_FloorData> localData;

  void InitData(int _index);
  // Pays for the floor, opens it and closes the panel.
  [[nodiscard]] ErrDefine Unlock();

 private:
  BaseUIManager& Hud() const override { return *_UI_UnlockView; }
};

}  // namespace lw::shelter
