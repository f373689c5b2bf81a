/*
 * Shows the radio tower's cool-down and starts the search for a new survivor. RefreshLanguage
 * draws the whole panel from the tower's record, while OnFrame only renews the time and watches
 * for the moment the search becomes free.
 */
#include "shelter/panels/radio_view.h"

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {

using Texts = ApplicationLanguage;

void UI_RadioView::OnCreate() { btn_search->Calls(*this, &UI_RadioView::OnSearch); }

void UI_RadioView::RefreshLanguage() {
  const S_RadioTower& radio = Hub().s_radioData;
  t_title->SetText(Texts::Text_RadioTowerName());
  t_time->SetText(DurationText(radio.CDTime));
  t_close->SetText(Texts::Text_des_tapClose());
  t_des1->SetText(Texts::Text_RadioDes1());
  t_des2->SetText(Texts::Text_RadioDes2());
  t_search->SetText(Texts::Text_btn_search());
  t_watchAds->SetText(Texts::Text_des_watchAds());

  // Remembers which state was drawn, so that OnFrame can tell when the record has moved on.
  shownFree_ = radio.isFree;
  btn_search->face->SetSprite(NamedSprite(shownFree_ ? "harvestBg" : "lockedBg"));
  coolDown->SetActive(!shownFree_);
}

void UI_RadioView::OnFrame() {
  if (!isEnable) return;
  const S_RadioTower& radio = Hub().s_radioData;
  if (radio.CDTime > 0 && Due()) t_time->SetText(DurationText(radio.CDTime));
  // RefreshLanguage sets shownFree_, so this full redraw happens once for each change to free, not
  // on every frame.
  if (radio.isFree && !shownFree_) RefreshLanguage();
}

// During the cool-down the search is offered for an advertisement, but none is played.
void UI_RadioView::OnSearch() const {
  RadioView::Instance()->DisableHud();
  RoleManager::Instance()->CreateRandomRole();
}

}  // namespace lw::shelter
