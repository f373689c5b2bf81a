// The workshop's two panels: the recipes to choose from, and the question whether to cancel the job.
#pragma once

#include <array>
#include <vector>

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

struct ForgeCellWidgets {
  Handle<Image> image_ForgeScrollCell, image_img_avatar, image_img_attack, image_img_time;
  Handle<Button> button_ForgeScrollCell;
  Handle<Text> text_t_name, text_t_level, text_t_attackValue, text_t_time;
  Handle<Image> image_img_cond1, image_img_cond2, image_img_cond3;
  Handle<Text> text_t_cond1, text_t_cond2, text_t_cond3;
};

class ForgeScrollCell : public BaseScrollCell, public ForgeCellWidgets {
 public:
  Handle<Image> img_product, img_quality, img_drawing;
  Handle<Object> noPlanTag;
  int index = 0;

  void PrivateDataCallBack(const std::any& row) override;

 protected:
  void OnCreate() override;
};

// The bare widgets of the same cell. Nothing uses it.
class UI_ForgeScrollCell : public Component, public ForgeCellWidgets {
 protected:
  void OnCreate() override {
    button_ForgeScrollCell->Calls(*this, [] {});
  }
};

class UI_ForgeView : public PanelHud {
 public:
  Handle<Text> t_title, t_tips, t_all, t_weapon, t_armor, t_close;
  Handle<Button> btn_all, btn_weapon, btn_armor;
  Handle<TabStrip> tabs;
  Handle<RecyclingList> list;

  void RefreshLanguage() override;
  void OnAll();

 protected:
  void OnCreate() override;
  void OnFadeInBegin() override;

 private:
  void ShowTab(const Button& tab, std::optional<ObjCate> cate);
};

class ForgeView : public Singleton<ForgeView>, public ModalPanel {
 public:
  Handle<UI_ForgeView> _UI_ForgeView;
  ForgeData::Recipes dic_data;                          // The current tab's recipes.
  std::vector<const ForgeData::ForgeNode*> forgeNodes;  // The same by row: those that can be paid come first.
  std::shared_ptr<S_FloorData> nodeData;

  void Init(int _touchIndex);
  // Takes the recipes for one category of product, or all of them.
  void ListRecipes(std::optional<ObjCate> cate);
  // Pays the materials, starts the job and closes the panel.
  [[nodiscard]] ErrDefine Forge(const ForgeData::ForgeNode& recipe);

 private:
  BaseUIManager& Hud() const override { return *_UI_ForgeView; }
};

class UI_CancelForgeView : public PanelHud {
 public:
  Handle<Text> t_title, t_des, t_cancel, t_close;
  Handle<Image> img_avatar;
  Handle<Button> btn_cancel, btn_close;

 protected:
  void OnCreate() override;
};

class CancelForgeView : public Singleton<CancelForgeView>, public ModalPanel {
 public:
  Handle<UI_CancelForgeView> _UI_CancelForgeView;
  std::shared_ptr<S_FloorData> nodeData;

  void Init(int _touchIndex);
  // Ends the job, which refunds its materials, and closes the panel.
  void Cancel();

 private:
  BaseUIManager& Hud() const override { return *_UI_CancelForgeView; }
};

}  // namespace lw::shelter
