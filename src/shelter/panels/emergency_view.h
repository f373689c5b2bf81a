// The infirmary's panel. Nothing opens it, and its buttons have no effect.
#pragma once

#include "shelter/panels/base_ui_manager.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class UI_EmergencyView : public PanelHud {
 public:
  Handle<Text> t_title, t_tips, t_all, t_bandage, t_disinfectant, t_close;
  Handle<Button> btn_all, btn_bandage, btn_disinfectant, btn_Close;

  // Wires the fields from the objects below "Canvas/img_Bg". What is not there stays empty.
  void FindWidgets();
  void OnAll() {}

 protected:
  void OnCreate() override;

 private:
  void OnBandage() {}
  void OnDisinfectant() {}
  void OnClose() {}
};

class EmergencyView : public Singleton<EmergencyView>, public ModalPanel {
 public:
  Handle<UI_EmergencyView> _UI_EmergencyView;
  std::shared_ptr<S_FloorData> nodeData;

  void Init(int _touchIndex);

 private:
  BaseUIManager& Hud() const override { return *_UI_EmergencyView; }
};

}  // namespace lw::shelter
