// The bag: the weapons, armour and materials that the store holds.
#pragma once

#include <vector>

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

enum class BagCate { All, Weapon, Armor, Material };

class BagScrollCell : public BaseScrollCell {
 public:
  Handle<Text> t_equipName, t_attackValue, t_count;
  Handle<Image> img_equipIcon, img_quality;
  Handle<Object> trans_attack;
  Handle<Button> btn_Cell;
  ObjectID objID;

  void PrivateDataCallBack(const std::any& row) override;
};

class UI_BagScrollView : public PanelHud {
 public:
  Handle<Text> t_close;
  Handle<Button> btn_all, btn_weapon, btn_equip, btn_material;
  Handle<TabStrip> tabs;
  Handle<RecyclingList> list;
  Handle<Object> emptyNote;

  void RefreshLanguage() override;

 protected:
  void OnCreate() override;

 private:
  Button& TabOf(BagCate cate) const;
};

class BagScrollView : public Singleton<BagScrollView>, public ModalPanel {
 public:
  // Objects and their counts, by row.
  using Table = std::vector<std::pair<ObjectID, int>>;

  Handle<UI_BagScrollView> _UI_BagScrollView;
  Table dic_weapon, dic_armor, dic_material, dic_all;
  BagCate curCate = BagCate::All;  // The bag reopens on the tab that was used last.

  void Init();
  const Table& CurrentTable() const;

 private:
  BaseUIManager& Hud() const override { return *_UI_BagScrollView; }
};

}  // namespace lw::shelter
