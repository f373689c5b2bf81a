// The bars that are always on screen: the stock of each resource against its capacity, and the main buttons.
#pragma once

#include "shelter/framework/flicker_counter.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/slider_logic.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

class UI_GeneralDataView : public PanelHud {
 public:
  std::array<Handle<Text>, 5> nameTexts;
  Handle<Button> button_btn_setting, button_btn_misson, button_btn_VIP;
  Handle<Button> button_btn_role, button_btn_bag, button_btn_shop;
  Handle<Text> text_Num1, text_Num2, text_Num3, text_Num4, text_Num5;
  Handle<SliderLogic> foodSlider, waterSlider, elecSlider, personSlider, coinSlider;

  // Food, water, electricity or persons; any other category changes nothing.
  void RefreshCapcacity(ObjCate cate);

 protected:
  void OnFirstUpdate() override;
};

class GeneralDataView : public Singleton<GeneralDataView>, public ModalPanel {
 public:
  Handle<UI_GeneralDataView> _UI_GeneralDataView;
  Callback<ObjCate> HandleOnUIRefreshCapacity;

  // Where the icons of a harvest fly to, in the terms of `FlyCoins`.
  Vec3 GetFoodPos() const;
  Vec3 GetWaterPos() const;
  Vec3 GetElecPos() const;
  FlickerCounter& GetFoodFlicker() const;
  FlickerCounter& GetWaterFlicker() const;
  FlickerCounter& GetElecFlicker() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  BaseUIManager& Hud() const override { return *_UI_GeneralDataView; }
};

}  // namespace lw::shelter
