/*
 * Binds the view's widgets by their paths below one root and shows the panel for a given floor.
 * Init stores that floor's record before it starts the modal opening inherited from ModalPanel.
 */
#include "shelter/panels/emergency_view.h"

#include "shelter/panels/widgets.h"

namespace lw::shelter {
namespace {

template <class Widget>
void Wire(Handle<Widget>& field, const Object& root, std::string_view path) {
  // For example, "btn_all/t_all" is looked up as "Canvas/img_Bg/btn_all/t_all".
  const Object* found = root.Find("Canvas/img_Bg/" + std::string(path));
  field = found ? found->Get<Widget>() : nullptr;
}

}  // namespace

void EmergencyView::Init(int _touchIndex) {
  nodeData = FloorRecord(_touchIndex);
  _UI_EmergencyView->OnAll();
  EnableHud();
}

void UI_EmergencyView::OnCreate() {
  // The four button fields must be set by now, as they are used without a test.
  btn_all->Calls(*this, &UI_EmergencyView::OnAll);
  btn_bandage->Calls(*this, &UI_EmergencyView::OnBandage);
  btn_disinfectant->Calls(*this, &UI_EmergencyView::OnDisinfectant);
  btn_Close->Calls(*this, &UI_EmergencyView::OnClose);
}

void UI_EmergencyView::FindWidgets() {
  Wire(t_title, object(), "img_titleBg/t_title");
  Wire(t_tips, object(), "t_tips");
  Wire(btn_all, object(), "btn_all");
  Wire(t_all, object(), "btn_all/t_all");
  Wire(btn_bandage, object(), "btn_bandage");
  Wire(t_bandage, object(), "btn_bandage/t_bandage");
  Wire(btn_disinfectant, object(), "btn_disinfectant");
  Wire(t_disinfectant, object(), "btn_disinfectant/t_disinfectant");
  Wire(btn_Close, object(), "btn_Close");
  Wire(t_close, object(), "btn_Close/t_close");
}

}  // namespace lw::shelter
