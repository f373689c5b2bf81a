// The floor choice: sends a survivor to a floor, in the place of another when it is fully staffed.
#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class FloorScrollCell : public BaseScrollCell {
 public:
  Handle<Text> t_floorName, t_level, t_replace1, t_replace2, t_roleName1, t_roleName2;
  Handle<Image> img_floor;
  Handle<Object> noPlacesNote;  // Stands in for the places on a floor that takes no survivors.
  Handle<CanvasGroup> fade;
  Handle<Button> btn_pos1, btn_pos2, btn_Cell;
  std::shared_ptr<S_FloorData> floorData;

  void PrivateDataCallBack(const std::any& row) override;

 protected:
  void OnCreate() override;

 private:
  void ShowPlace(std::size_t place, Button& picture, Text& replace, Text& name) const;
};

class UI_SelectFloorView : public PanelHud {
 public:
  Handle<Text> t_name, t_level;
  Handle<Image> img_avatar, img_quality;
  Handle<RecyclingList> list;

  void RefreshLanguage() override;
};

class SelectFloorView : public Singleton<SelectFloorView>, public ModalPanel {
 public:
  Handle<UI_SelectFloorView> _UI_SelectFloorView;
  std::optional<ObjectID> roleID;

  void Init(ObjectID _id);
  void DisableHud() override;
  // A move that is refused is alerted and changes nothing.
  void Choose(const S_FloorData& floor);

 private:
  BaseUIManager& Hud() const override { return *_UI_SelectFloorView; }
};

}  // namespace lw::shelter
