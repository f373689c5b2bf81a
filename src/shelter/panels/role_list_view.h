// The list of all survivors, in one of four orders.
#pragma once

#include <vector>

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/panels/widgets.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {

// The orders the tabs offer. State goes by the numeric value of the role's state, so reordering
// that enum changes the list.
enum class RoleOrder { Name, Attack, Level, State };

class RoleScrollCell : public BaseScrollCell {
 public:
  Handle<Text> t_name, t_level, t_attackValue, t_HP, t_post;
  Handle<Image> img_avatar, img_quality, img_process;
  Handle<Button> btn_Cell;
  // The survivor last shown here. Cells are reused for other rows, so each filling must set it
  // before a tap can be answered.
  ObjectID roleID;

  void PrivateDataCallBack(const std::any& row) override;

 protected:
  void OnCreate() override;

 private:
  void OnClick() const;
};

class UI_RoleListView : public PanelHud {
 public:
  Handle<Button> btn_name, btn_attack, btn_level, btn_state;
  Handle<TabStrip> tabs;
  Handle<RecyclingList> list;
  Handle<Object> emptyNote;

  // Also resets the tabs to the name order, in which Init has just sorted.
  void EnableHud() override;
  void RefreshLanguage() override;

 protected:
  void OnCreate() override;
};

class RoleListView : public Singleton<RoleListView>, public ModalPanel {
 public:
  Handle<UI_RoleListView> _UI_RoleListView;
  // IDs and counts as taken from the store by Init; a snapshot, not kept up to date while the
  // panel is open.
  ObjCounts dic_role;
  std::vector<Handle<Role>> dic_roleData;  // By row.

  void Init();
  // Also empties both tables, so rows asked for afterwards find no entry.
  void DisableHud() override;
  // Names ascend and the rest descend. Equals keep their order.
  void Sort(RoleOrder order);

 private:
  BaseUIManager& Hud() const override { return *_UI_RoleListView; }
};

}  // namespace lw::shelter
