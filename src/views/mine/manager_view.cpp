/*
 * Draws one station's manager together with the controls of the skill. `RefreshManager` fetches
 * the record and subscribes to its status, `InitView` sets up the figure, and `OnStatusChanged`
 * shows the button, effect or countdown that fits. Between status changes, `OnFrame` keeps the
 * countdown current.
 */
#include "views/mine/manager_view.h"

#include "core/app_utils.h"
#include "data/state/manager_roster.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/skeleton.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr std::string_view kWave = "baishou";
constexpr std::string_view kStand = "daiji";

struct CountdownLook {
  Color color;
  Vec2 position;
  Align align;
};
constexpr CountdownLook kRunning{{0, 1, 0, 1}, {0, 74}, Align::Center};
// Makes room for the ad button.
constexpr CountdownLook kCooling{{}, {-75, 74}, Align::Right};

std::string FigureOf(const ManagerItem& manager) {
  // By gender, then by title.
  constexpr int mapping[2][3] = {{6, 5, 4}, {3, 2, 1}};
  // Gender 1 with title 0 gives figure 3. Nothing checks the range, so a further gender or title
  // needs its own entry in the table.
  const int figure = mapping[static_cast<int>(manager._gender)][static_cast<int>(manager._title)];
  return "manager/xizhuang" + std::to_string(figure) + "_SkeletonData";
}

}  // namespace

void ManagerView::OnFirstUpdate() {
  sprites = LoadSprites("Icon/manager");
  // A wave is played once, and its completion puts the figure back to standing.
  skeleton->Completed.Connect(*this, [this] { skeleton->Play(kStand); });
  InitView();
}

void ManagerView::OnFrame() {
  // Compares the seconds left with those shown, so the text is rebuilt only when they differ.
  if (managerInfo && managerInfo->_timeLeftSec != shownSeconds_) ShowCountdown();
}

void ManagerView::RefreshManager() {
  managerInfo = ZGameDataMgr::Managers(type).GetManagerItem(CurrentMine(), index);
  // Ends the subscription to the previous manager, whose changes must no longer redraw this view.
  statusSubscription_.Reset();
  if (managerInfo) statusSubscription_ = managerInfo->handler.Subscribe([this] { OnStatusChanged(); });
  InitView();
}

void ManagerView::InitView() {
  idleImage->object().SetActive(!managerInfo);
  skeleton->object().SetActive(managerInfo != nullptr);
  if (managerInfo) {
    skeleton->Load(FigureOf(*managerInfo));
    skeleton->Play(kStand);
    buffImg->SetSprite(SkillIcon(managerInfo->_bufKind));
  }
  // Also needed without a manager, to hide the controls that an earlier one left visible.
  OnStatusChanged();
}

void ManagerView::OnStatusChanged() {
  // False for any status while there is no manager, so the method returns before `ShowCountdown`
  // reads `managerInfo`.
  const auto is = [this](EManagerStatus status) { return managerInfo && managerInfo->_status == status; };
  const bool running = is(EManagerStatus::InEffect);
  const bool cooling = is(EManagerStatus::Cooling);
  buffBtn->SetActive(is(EManagerStatus::Idle));
  effect->SetActive(running);
  adBtn->SetActive(cooling);
  coolText->object().SetActive(running || cooling);
  if (!running && !cooling) return;

  const CountdownLook& look = running ? kRunning : kCooling;
  TextStyle style = coolText->style();
  style.align = look.align;
  coolText->SetStyle(style);
  coolText->color = look.color;
  coolText->object().SetAnchoredPosition(look.position);
  ShowCountdown();
}

void ManagerView::ShowCountdown() {
  shownSeconds_ = managerInfo->_timeLeftSec;
  coolText->SetText(AppUtils::SecondToHMS(static_cast<float>(shownSeconds_)));
}

void ManagerView::SetAnimation() {
  if (managerInfo) skeleton->Play(kWave, Repeat::Once);
}

void ManagerView::Click() {
  LogDebug("Tapped the manager of station {}", index);
  viewManager()->OpenManagerList(type, index);
}

void ManagerView::BuffClick() {
  soundManager()->SoundUIClick();
  if (!managerInfo) return;
  // With any system language but Simplified Chinese, a dialog takes over; otherwise the skill
  // starts right here.
  if (SystemLanguage() != Language::ChineseSimplified) return viewManager()->OpenUseBuffView(managerInfo);
  soundManager()->SoundSkillActive();
  managerInfo->Effective();
}

void ManagerView::ADClick() {
  soundManager()->SoundUIClick();
  if (managerInfo) viewManager()->OpenClearTimeView(managerInfo);
}

Sprite ManagerView::GetSpriteByName(std::string_view name) const {
  const auto found = std::ranges::find(sprites, name, &Sprite::Name);
  // An unknown name yields a default `Sprite`, not an error.
  return found == sprites.end() ? Sprite() : *found;
}

}  // namespace lw
