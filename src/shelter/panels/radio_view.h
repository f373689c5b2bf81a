// The radio tower's panel, from which survivors are recruited.
#pragma once

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

class UI_RadioView : public PanelHud, public FrameInterval {
 public:
  Handle<Text> t_title, t_time, t_close, t_des1, t_des2, t_search, t_watchAds;
  Handle<Object> coolDown;  // Holds the time and the advertisement's label.
  Handle<Button> btn_search;

  void RefreshLanguage() override;

 protected:
  void OnCreate() override;
  void OnFadeInBegin() override { RefreshLanguage(); }

 private:
  void OnFrame() override;
  void OnSearch() const;

  bool shownFree_ = true;
};

class RadioView : public Singleton<RadioView>, public ModalPanel {
 public:
  Handle<UI_RadioView> _UI_RadioView;

  void Init() { EnableHud(); }

 private:
  BaseUIManager& Hud() const override { return *_UI_RadioView; }
};

}  // namespace lw::shelter
