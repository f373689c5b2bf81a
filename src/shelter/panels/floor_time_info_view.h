// The panel of an open floor: its countdown and yield, and the way to its upgrade or its forge.
#pragma once

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

class UI_FloorTimeInfoView : public PanelHud, public FrameInterval {
 public:
  Handle<Text> t_title, t_close, t_time, t_product, t_productName, t_crew, t_advice;
  Handle<Image> img_floor, img_product;
  Handle<Object> productRow;
  Handle<Object> idleNote;  // Takes the place of the product while there is no countdown.
  Handle<Button> btn_upgrade, btn_forge, btn_cancel;
  Sprite foodsIcon, waterIcon, elecIcon;
  bool needUpdateTime = false;

  void EnableHud() override;
  void Close() override;
  void RefreshLanguage() override;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
  void ShowButtons(const S_FloorData& floor);
  void ShowProduct(const S_FloorData& floor);
  Sprite ProductIcon(ObjCate cate) const;
};

class FloorTimeInfoView : public Singleton<FloorTimeInfoView>, public ModalPanel {
 public:
  Handle<UI_FloorTimeInfoView> _UI_FloorTimeInfoView;
  int FloorIndex = 0;
  std::shared_ptr<S_FloorData> _localData;

  void InitData(int _index);

 private:
  BaseUIManager& Hud() const override { return *_UI_FloorTimeInfoView; }
};

}  // namespace lw::shelter
