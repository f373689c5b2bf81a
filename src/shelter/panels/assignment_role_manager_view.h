// A survivor's detail panel: health, level, attack, equipment and the chart of their skills.
#pragma once

#include <map>

#include "shelter/config/role_data.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/polygon_image.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

// The widgets of the panel and the code that fills them. It keeps no survivor of its own: each
// refresh reads the current record from `AssignmentRoleManagerView`.
class UI_AssignmentRoleManagerView : public PanelHud {
 public:
  Handle<Text> t_title, t_close, t_assign, t_HP, t_level, t_attack, t_bandage, t_disinfectant;
  std::array<Handle<Text>, 6> axisLabels;  // By `PolygonCate`.
  Handle<Image> img_avatar, img_quality, img_weapon, img_armor;
  Handle<Button> btn_assign, btn_weapon, btn_armor, btn_bandage, btn_disinfectant;
  Handle<PolygonImage> chart;
  // Filled from a fixed table on creation, and needed by each refresh of the chart.
  std::map<BuffCate, PolygonCate> dic_polygonCate;

  void RefreshLanguage() override;
  void RefreshHPLvExp(ActionParam unused = {});

 protected:
  void OnCreate() override;

 private:
  void ShowSkills();
  void ShowSlots(const S_RoleDataNode& record);
};

// Holds the survivor on show and passes health and level events on to the hud.
class AssignmentRoleManagerView : public Singleton<AssignmentRoleManagerView>, public ModalPanel {
 public:
  Handle<UI_AssignmentRoleManagerView> _UI_AssignmentRoleManagerView;
  // Shared with the caller, so a refresh sees later changes to the record; null until `InitData`.
  std::shared_ptr<S_RoleDataNode> _localData;
  // Not owned: looked up by `oID` in the hub's role data.
  const RoleData::RoleDataNode* staticNode = nullptr;
  std::map<BuffCate, float> dic_polygonScale;  // Each skill's share of its top level.
  Callback<ActionParam> HandleOnUIRefreshHPLvExp;

  void InitData(std::shared_ptr<S_RoleDataNode> _node);
  void DisableHud() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  BaseUIManager& Hud() const override { return *_UI_AssignmentRoleManagerView; }
};

}  // namespace lw::shelter
