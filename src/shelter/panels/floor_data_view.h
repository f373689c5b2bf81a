// The upgrade panel of a water, food or electricity floor.
#pragma once

#include <map>

#include "shelter/config/floor_data.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/widgets.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {

// A figure as it is, and as it will be after the upgrade.
struct LevelStep {
  int current = 0;
  int upgrade = 0;
};

class UI_FloorDataView : public PanelHud {
 public:
  struct StatRow {
    Handle<Image> icon;
    Handle<Text> label, current, upgrade;

    void Show(Sprite picture, std::string_view name, LevelStep step) const;
  };

  Handle<Text> t_title, t_current, t_upgrade, t_resources;
  Handle<Image> img_floor;
  StatRow personRow, productRow, capacityRow;
  std::array<CostRow, 3> costRows;     // Food, water, electricity.
  Handle<Object> costs, topLevelNote;  // One or the other.
  Handle<Button> btn_upgrade, btn_adUpgrade;
  Sprite sp_capacity;

  void RefreshLanguage() override;

 protected:
  void OnFirstUpdate() override;

 private:
  void ShowCosts();
  void OnUpgrade();
};

class FloorDataView : public Singleton<FloorDataView>, public ModalPanel {
 public:
  Handle<UI_FloorDataView> _UI_FloorDataView;
  int FloorIndex = 0;
  int maxLevel = 0;
  const FloorData* floorData = nullptr;
  std::shared_ptr<S_FloorData> localData;
  ResCosts dic_res;

  void InitData(int _index);
  // Pays for the next level and raises the floor to it.
  [[nodiscard]] ErrDefine Upgrade();

  // Null when no range holds the floor's level.
  const FloorData::Range* GetRange() const;
  const ResCosts& GetRes();
  int GetMaxLevel() const;
  int JudgeLevel(int _judgeLv) const { return std::min(GetMaxLevel(), _judgeLv); }
  LevelStep GetPersonLimit() const;
  LevelStep GetCapacity() const;
  LevelStep GetResourceProduct() const;
  // Whether the store holds each cost in food, water or electricity.
  static std::map<ObjCate, bool> JudgeCond(const ResCosts& costs);

 private:
  BaseUIManager& Hud() const override { return *_UI_FloorDataView; }
};

}  // namespace lw::shelter
