// How each window is opened and told of its target.
#include "core/user_default.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/chests/card_list_view.h"
#include "views/dialogs/chests/chest_info_view.h"
#include "views/dialogs/chests/gain_chest_view.h"
#include "views/dialogs/map/mine_prestige_view.h"
#include "views/dialogs/offline_gain_view.h"
#include "views/dialogs/rewards/achievement_view.h"
#include "views/dialogs/shop/boosts_view.h"
#include "views/dialogs/shop/confirm_win_view.h"
#include "views/dialogs/shop/shop_view.h"
#include "views/dialogs/stations/clear_time_win_view.h"
#include "views/dialogs/stations/managers_list_view.h"
#include "views/dialogs/stations/sell_manager_view.h"
#include "views/dialogs/stations/upgrade_view.h"
#include "views/dialogs/stations/use_buff_win_view.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/view_manager.h"
#include "views/win_animation.h"

#include "core/numbered.h"

namespace lw {
namespace {

// A window that is on its way out counts as closed, so that a request for it is never lost.
bool IsOpen(const Handle<Object>& window) {
  // Not every window needs a `WinAnimation`; one without it is open for as long as it is active.
  const auto* animation = window->Get<WinAnimation>();
  return window->activeSelf() && !(animation && animation->closing());
}

// Opens it anew, above the other windows.
void Show(const Handle<Object>& window) {
  // A window that is still closing is active. Switching it off first makes it go through
  // activation again instead of carrying on with its way out.
  window->SetActive(false);
  // One past the last index: among five children the indices run from 0 to 4, and 5 is passed to
  // put the window last.
  window->SetSiblingIndex(window->parent()->ChildCount());
  window->SetActive(true);
}

// For windows whose opening may also bring up an ad. The ad manager is asked after `Show`, when
// the window is already up. Windows opened with plain `Show` never ask it.
void ShowWithAdHook(const Handle<Object>& window) {
  Show(window);
  TavoAdManager::instance()->ShowInterstitialAdProb();
}

// The window must carry a `View`, as the result is not checked. It is also used on windows that
// are still inactive, to fill them in before they are shown.
template <class View>
View& ViewOf(const Handle<Object>& window) {
  return *window->Get<View>();
}

}  // namespace

// ---- Upgrades and managers

void ViewManager::OpenManagerList(EManagerType type, int index) {
  // There is no `IsOpen` check here or in `OpenUpgradeView`: an open window is given the new
  // target and then shown anew. The target is set before `Show`, so that it is in place when the
  // view is activated.
  auto& view = ViewOf<ManagersListView>(managersList);
  view.managerType = type;
  view.index = index;
  ShowWithAdHook(managersList);
}

void ViewManager::OpenUpgradeView(EManagerType type, int index) {
  auto& view = ViewOf<UpgradeView>(upgradeDialog);
  view.managerType = type;
  view.shaftIndex = index;
  ShowWithAdHook(upgradeDialog);
}

void ViewManager::OpenSellManagerWin(std::shared_ptr<ManagerItem> manager, Object& go) {
  // A request during an open dialog is dropped, so the manager the player is deciding about cannot
  // change underneath the buttons.
  if (IsOpen(sellManagerWin)) return;
  auto& view = ViewOf<SellManagerView>(sellManagerWin);
  view.manager = std::move(manager);
  view.managerCell = go;
  Show(sellManagerWin);
}

void ViewManager::OpenUseBuffView(std::shared_ptr<ManagerItem> manager) {
  if (IsOpen(useBuff)) return;
  ViewOf<UseBuffWinView>(useBuff).manager = std::move(manager);
  Show(useBuff);
}

void ViewManager::OpenClearTimeView(std::shared_ptr<ManagerItem> manager) {
  if (IsOpen(clearTime)) return;
  ViewOf<ClearTimeWinView>(clearTime).manager = std::move(manager);
  Show(clearTime);
}

// `go` is the cell in the list, which matters only while the list is open. The mine shows the
// managers too, so it is refreshed in either case.
void ViewManager::RefreshManagerList(EManagerType type, Object& go, int index) {
  if (IsOpen(managersList)) ViewOf<ManagersListView>(managersList).RefreshView(go);
  mainView()->RefreshManagers(type, index);
}

void ViewManager::RemoveFromManagerList(EManagerType /*type*/, Object& go) {
  if (IsOpen(managersList)) ViewOf<ManagersListView>(managersList).RemoveFromManagerList(go);
}

// Null also while the list is on its way out. The tutorial counts its `Hire` step as done as soon
// as this returns a cell, and takes the `Assign` button from that same cell.
Object* ViewManager::GetManagerCell() const {
  return IsOpen(managersList) ? ViewOf<ManagersListView>(managersList).GetFirstManagerCell() : nullptr;
}

void ViewManager::OpenManagerOverview() {
  if (!IsOpen(mineOverview)) ShowWithAdHook(mineOverview);
}

// ---- Boosts and shops

void ViewManager::OpenShopView(ShopType shopType) {
  if (IsOpen(shopView)) return;
  ViewOf<ShopView>(shopView).shopType = shopType;
  ShowWithAdHook(shopView);
}

void ViewManager::OpenBoostsView() {
  if (IsOpen(boostsView)) return;
  // After the check, so a tap that opens nothing makes no sound.
  soundManager()->SoundUIClick();
  ShowWithAdHook(boostsView);
}

void ViewManager::OpenConfirmWindow(const BoostItem& boostData) {
  if (IsOpen(confirmWin)) return;
  ViewOf<ConfirmWinView>(confirmWin).boostData = boostData;
  Show(confirmWin);
}

// The tutorial's `BoostOffer` target. With the shop closed it is null, and the step that wanted it
// is passed over.
Object* ViewManager::GetFirstBoostCell() const {
  return IsOpen(shopView) ? ViewOf<ShopView>(shopView).GetFirstCell() : nullptr;
}

Object* ViewManager::GetFirstBoostItem() const {
  return IsOpen(boostsView) ? ViewOf<BoostsView>(boostsView).GetFirstItem() : nullptr;
}

void ViewManager::OpenDiamondStore() {
  if (!IsOpen(diamondStore)) ShowWithAdHook(diamondStore);
}

void ViewManager::OpenADBoost() {
  if (!IsOpen(AdBoost)) ShowWithAdHook(AdBoost);
}

// ---- Rewards

void ViewManager::OpenAchievement() {
  if (!IsOpen(achievement)) ShowWithAdHook(achievement);
}

// A closed window is left alone here.
void ViewManager::RefreshAchievementCell() {
  if (IsOpen(achievement)) ViewOf<AchievementView>(achievement).RefreshAllCell();
}

void ViewManager::OpenTaskInfoView() {
  if (!IsOpen(taskInfo)) ShowWithAdHook(taskInfo);
}

void ViewManager::OpenDialView() {
  if (!IsOpen(dial)) ShowWithAdHook(dial);
}

void ViewManager::OpenSignView() {
  if (!IsOpen(sign)) ShowWithAdHook(sign);
}

// ---- Map and research

void ViewManager::OpenWorldMap() {
  if (!IsOpen(worldMap)) ShowWithAdHook(worldMap);
}

void ViewManager::OpenPrestigeWin() {
  if (IsOpen(prestigeWin)) return;
  ShowWithAdHook(prestigeWin);
  // Unlike the other views, this one is told its target after `Show`, when it is already active.
  // The check above means that the mine is not reset while the window stays open.
  ViewOf<MinePrestigeView>(prestigeWin).ResetMineType(CurrentMine());
}

void ViewManager::OpenResearchCenter() {
  if (!IsOpen(research)) ShowWithAdHook(research);
}

// ---- Chests and cards

void ViewManager::OpenChestInfo(const ChestItem& chestItem) {
  if (IsOpen(chestInfo)) return;
  ViewOf<ChestInfoView>(chestInfo).chestItem = chestItem;
  Show(chestInfo);
}

void ViewManager::OpenGainChestWin(ChestType chestType, int count) {
  auto& view = ViewOf<GainChestView>(gainChest);
  // `AwaitsTap` takes the place of `IsOpen` here. While the view waits for a tap, a further chest
  // is not shown and the current one keeps its type and count; otherwise the window is filled and
  // shown anew, even if it is still active.
  if (view.AwaitsTap()) return;
  view.chestType = chestType;
  view.count = count;
  Show(gainChest);
}

void ViewManager::OpenCardsListView(CardType index) {
  if (IsOpen(cardsList)) return;
  ViewOf<CardListView>(cardsList).showType = index;
  Show(cardsList);
}

void ViewManager::OpenChestsView() {
  if (!IsOpen(chests)) ShowWithAdHook(chests);
}

// Closes only the cards list and the chests, at once and whether or not they are open.
void ViewManager::CloseWins() {
  cardsList->SetActive(false);
  chests->SetActive(false);
}

// ---- Offline earnings and settings

void ViewManager::OpenOfflineView() {
  // An open dialog only refreshes its contents, so it does not start over in front of the player.
  if (IsOpen(offlineView)) return ViewOf<OfflineGainView>(offlineView).RefreshView();
  Show(offlineView);
}

void ViewManager::CloseOfflineView() {
  // The key carries the mine's number, so only the mine that is shown loses its offline seconds;
  // those of other mines stay stored.
  const std::string key = Numbered(GameSaveKey::_PLAYER_OFFLINE_SEC, CurrentMine());
  UserDefault::getInstance().setIntegerForKey(key, 0);
  offlineView->SetActive(false);
}

void ViewManager::OpenSettingView() {
  if (!IsOpen(settingView)) Show(settingView);
}

}  // namespace lw
