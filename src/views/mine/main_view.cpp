/*
 * Builds the rows of one mine's shafts, scrolls them, and passes refreshes on to the warehouse,
 * elevator and shaft views. `CreateMissingShafts` serves both the first update and later unlocks,
 * with `index` marking how far the rows are built. The lock and its barrier sit below the last row
 * and move down with each unlock until the limit is reached. Enabling and disabling the view also
 * tell the game data which mine is shown, and leaving or pausing saves the logout time.
 */
#include "views/mine/main_view.h"

#include "core/user_default.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/sign_reward_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/mine/elevator_view.h"
#include "views/mine/shaft_barrier_view.h"
#include "views/mine/shaft_item_view.h"
#include "views/mine/warehouse_view.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"

#include "core/numbered.h"

#include "views/dialogs/map/mine_names.h"

namespace lw {
namespace {

constexpr Vec2 kFirstRow{0, -80};
constexpr Vec2 kLastRowOfEmptyMine{-78, -120};
constexpr float kScrollBeyondFloor = 100;
constexpr float kScrollSeconds = 0.5F;

Vec2 RowsDown(int rows) { return {0, -MainView::height * static_cast<float>(rows)}; }

// Rows lie at negative y while the scroll grows with depth, hence the minus: floor 3 gives 100 +
// 510 = 610. Floor 27 gives 4690, and from floor 28 on (4860) the cap of 4764 applies.
float ScrollOfFloor(int floor) {
  return std::min(MainView::kDeepestScroll, kScrollBeyondFloor - RowsDown(floor).y);
}

}  // namespace

void MainView::OnEnable() {
  Listen(ZGameDataMgr::_boostMgr().useBoost, &MainView::InitBoost);
  Listen(ZGameDataMgr::_boostMgr().removeBoost, &MainView::InitBoost);
  Listen(ZGameDataMgr::_chestDataMgr().gainChestRefresh, &MainView::OnGainChests);
  OpenEntryPopup();
  ZGameDataMgr::SetShownMine(area);
}

void MainView::OnFirstUpdate() {
  UserDefault::getInstance().setIntegerForKey(GameSaveKey::_CUR_MINE_SCENE, static_cast<int>(area));
  CreateMissingShafts(false);
  // At the limit nothing is left to unlock, so `lockShaft` and `barrier` stay unset, and later
  // uses must check the count or the handle.
  if (ShaftCount() < kMaxShafts) {
    lockShaft = shaftContent->Instantiate(shaftLockTemplate, "lockShaft");
    barrier = shaftContent->Instantiate(barrierTemplate, "barrier").Get<ShaftBarrierView>();
    PlaceLastRows();
  }
  InitBoost();
  mineName->SetText(MineName(area));
  prestigeLevel->SetText(std::to_string(ZGameDataMgr::_mineDataMgr().GetPrestigeLevel(area)));
}

void MainView::OnDisable() {
  ZGameDataMgr::SaveLogoutTime(area);
  ZGameDataMgr::SetShownMine(MineType::None);
}

void MainView::OnPause() { ZGameDataMgr::SaveLogoutTime(area); }

void MainView::OnResume() {
  if (!GuideController::IsFinished() || !IsOfflineRewardDue()) return;
  viewManager()->OpenOfflineView();
  viewManager()->CloseWins();
}

// Opens at most one popup, by priority: the unfinished tutorial, then the offline reward, then the
// sign-in view, which is passed over once signed or while `_PLAYER_CHEAT` is saved as true.
void MainView::OpenEntryPopup() {
  const UserDefault& store = UserDefault::getInstance();
  if (!GuideController::IsFinished()) {
    guideController()->DoGuide(store.getIntegerForKey(GameSaveKey::_PLAYER_GUIDE_INDEX));
  } else if (IsOfflineRewardDue()) {
    viewManager()->OpenOfflineView();
  } else if (!store.getBoolForKey(GameSaveKey::_PLAYER_CHEAT) && !ZGameDataMgr::_signRewardMgr().isSigned()) {
    viewManager()->OpenSignView();
  }
}

bool MainView::IsOfflineRewardDue() const {
  return ZGameDataMgr::EnableShowLoginReward(area) && TavoAdManager::IsClockTrusted();
}

Object* MainView::GetFirstShaft() const { return items.empty() ? nullptr : &items.front()->object(); }

// Expects the new shaft to be in the mine data already, since the list is fetched from there
// again. The elevator is told the new count even at the limit, before the early return.
void MainView::UnlockNewShaft() {
  CreateMissingShafts(true);
  elevator->RefreshLength(ShaftCount());
  if (ShaftCount() >= kMaxShafts) {
    if (lockShaft) lockShaft->SetActive(false);
    return;
  }
  PlaceLastRows();
  barrier->RefreshView();
}

void MainView::CreateMissingShafts(bool showEffect) {
  shaftList = ZGameDataMgr::_mineDataMgr().GetShaftDataList(area);
  // Carries on where the last call stopped: with 3 rows built and 5 shafts in the list, it adds
  // rows 3 and 4 and leaves the others alone.
  for (; index < ShaftCount(); ++index) CreateShaft(showEffect);
  // A drag reaches as deep as the button that scrolls to the bottom.
  scrollContent->SetSize(scrollContent->parent()->size() + Vec2(0, ScrollOfFloor(ShaftCount())));
}

void MainView::CreateShaft(bool showEffect) {
  // The name counts from 1, although `index` counts from 0.
  Object& row = shaftContent->Instantiate(shaftItemTemplate, Numbered("shaft", index + 1));
  row.SetPosition(kFirstRow + RowsDown(index));
  auto& view = *row.Get<ShaftItemView>();
  view.shaftData = shaftList[index];
  if (showEffect) view.ShowEffect();
  items.emplace_back(view);
}

void MainView::PlaceLastRows() {
  const Vec2 place = kLastRowOfEmptyMine + RowsDown(ShaftCount());
  lockShaft->SetPosition(place);
  barrier->object().SetPosition(place);
}

void MainView::SetLockShaftActive(bool active) {
  // At the limit the lock has to stay hidden, and in a mine opened there it was not even built.
  if (ShaftCount() < kMaxShafts) lockShaft->SetActive(active);
}

void MainView::RefreshManagers(EManagerType type, int stationIndex) {
  if (type == EManagerType::Warehouse) {
    warehouse->RefreshManager();
  } else if (type == EManagerType::Elevator) {
    elevator->RefreshManager();
  } else {
    for (const auto& row : items) {
      // Matches the shaft's own `index`, not the row's place in `items`; without a match no row is
      // refreshed.
      if (row->shaftData->index == stationIndex) row->RefreshManager();
    }
  }
  viewManager()->RefreshIdleCoin();
}

void MainView::ShowBoxAni(int position) { items.at(position)->TakeOut(); }

void MainView::BoxAniFinish(int position) { items.at(position)->TakeOutFinish(); }

void MainView::MoveToBottom() { ScrollTo(ScrollOfFloor(ShaftCount())); }

void MainView::ShaftMoveCenter(int shaftID) { ScrollTo(ScrollOfFloor(ShaftItemView::FloorOf(shaftID))); }

void MainView::ScrollTo(float depth) {
  // Leftover drag movement or an earlier tween would compete with the new one for the content's
  // position, so both are ended first.
  scrollContent->GetInParents<ScrollArea>()->StopMovement();
  tween::Kill(*scrollContent);
  tween::MoveY(*scrollContent, depth, kScrollSeconds);
}

void MainView::InitBoost() {
  const BoostMgr& boosts = ZGameDataMgr::_boostMgr();
  // An effect of 1 means that no boost is active, and the icon is hidden.
  const bool boosted = boosts.GetBoostEffect() > 1;
  boostImg->object().SetActive(boosted);
  if (boosted) boostImg->SetSprite(Numbered("Icon/icon_boost", boosts.GetMaxMultiples()));
}

void MainView::OnGainChests(ChestType type, int count) { viewManager()->OpenGainChestWin(type, count); }

}  // namespace lw
