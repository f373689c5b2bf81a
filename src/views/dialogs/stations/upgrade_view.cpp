/*
 * Runs the dialog that buys levels for one station. A choice on the scroll bar goes through
 * `OnValueChanged` and `RefreshViewByIndex` to `RefreshView`, which sets `addLevel` and `cost`;
 * the rows, the bars, the price and the purchase all work from these two. `discount` follows the
 * manager's skill, whose status is compared in each frame. `managerType` and `shaftIndex` must be
 * set before the dialog is enabled, because the station is looked up then, and the dialog hides
 * itself if there is none.
 */
#include "views/dialogs/stations/upgrade_view.h"

#include "core/localize.h"
#include "core/user_default.h"
#include "data/state/achievement_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/task_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/chests/card_item_view.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/dialogs/stations/upgrade_cell_view.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

constexpr Color kAffordable = Color::Hex(0x000000);
constexpr Color kTooDear = Color::Hex(0xFF0000);

// What belongs to a kind of station elsewhere in the game.
struct StationKind {
  AchievementType achievement;
  TaskType task;
  CardType workers;
};

// Anything that is neither a shaft nor an elevator is taken for the warehouse.
StationKind KindOf(EManagerType type) {
  if (type == EManagerType::Shaft)
    return {AchievementType::UPDATE_MINERSHAFT, TaskType::Shaft, CardType::Miner};
  if (type == EManagerType::Elevator) {
    return {AchievementType::UPDATE_ELEVATOR, TaskType::Elevator, CardType::Elevator};
  }
  return {AchievementType::UPDATE_WAREHOUSE, TaskType::Warehouse, CardType::Transporter};
}

// A window that the player is introduced to, once, on leaving a station that has come far enough.
struct Introduction {
  std::string_view seenKey;
  // A pointer to a member function, so that the window can be chosen here and opened later, in
  // `ShowFirstTimeHint`.
  void (ViewManager::*open)();
  std::string_view hintKey;
};

// Nothing is introduced below level 5. From there on the elevator and the warehouse both lead to
// the achievements, while among the shafts only the second and the third lead anywhere.
std::optional<Introduction> IntroductionAt(const Station& station) {
  constexpr int kFromLevel = 5;
  if (station.level() < kFromLevel) return std::nullopt;
  if (station.type() != EManagerType::Shaft) {
    return {{GameSaveKey::_PLAYER_OPEN_ACHIEVEMENT, &ViewManager::OpenAchievement, "OpenAchievementView"}};
  }
  switch (ShaftNumber(station)) {
    case 2:
      // The sign-in is closed to a clock that may have been moved; the hint keeps for a run that has it.
      if (!TavoAdManager::IsClockTrusted()) return std::nullopt;
      return {{GameSaveKey::_PLAYER_OPEN_DAILY, &ViewManager::OpenSignView, "OpenDailyView"}};
    case 3: return {{GameSaveKey::_PLAYER_OPEN_SPIN, &ViewManager::OpenDialView, "OpenSpinView"}};
    default: return std::nullopt;
  }
}

}  // namespace

void UpgradeView::OnEnable() {
  // Starting from no discount and an idle status makes a skill that is already in effect look like
  // a change, so the first `OnFrame` picks its discount up.
  discount = 1;
  curStatus = EManagerStatus::Idle;
  station_ = Station::Find(CurrentMine(), managerType, shaftIndex);
  if (!station_) {
    object().SetActive(false);
    return;
  }
  manager = station_->Manager();
  ShowCardInUse();
  scrollbar->SetValue(0);
  // The rows have to exist before `RefreshView` fills them in.
  AddRows();
  RefreshView(1);
  Listen(Wallet().ChangeNum, &UpgradeView::RefreshCoin);
  TavoAdManager::instance()->ShowBannerAd();
}

void UpgradeView::OnDisable() {
  content->DestroyChildren();
  cells.clear();
  TavoAdManager::instance()->ShowInterstitialAdProb2();
  TavoAdManager::instance()->HideBannerAd();
}

void UpgradeView::OnFrame() {
  // Only a skill that lowers upgrade costs matters here, and only when its status has changed, so
  // most frames end at this line.
  if (!manager || manager->_bufKind != EManagerBufKind::UpgradeCost || manager->_status == curStatus) return;
  curStatus = manager->_status;
  discount = station_->Discount();
  RefreshView(1);
}

void UpgradeView::ShowCardInUse() {
  const CardType type = KindOf(managerType).workers;
  const ChestDataMgr& collection = ZGameDataMgr::_chestDataMgr();
  const auto card = collection.GetCardInfoByID(collection.GetUsingCardID(type));
  // With no card in use the tile is left as it is.
  if (!card) return;
  auto& tile = *cardItem->Get<CardItemView>();
  tile.cardInfo = card;
  tile.InitView();
  tile.btn->object().SetActive(false);
  // `type` is captured by value because the callback runs long after this method has returned.
  tile.action = Callback<int>(*this, [this, type] {
    object().SetActive(false);
    viewManager()->OpenCardsListView(type);
  });
}

void UpgradeView::AddRows() {
  for (const PropertyType property : station_->Properties()) {
    auto& cell = *content->Instantiate(upgradeCellTemplate, "upgradeCell").Get<UpgradeCellView>();
    cell.index = static_cast<int>(cells.size());
    cell.shaftIndex = shaftIndex;
    cell.managerType = managerType;
    cell.pro = property;
    cells.emplace_back(cell);
  }
}

void UpgradeView::SelectIndex(float value) { scrollbar->SetValue(value); }

void UpgradeView::OnValueChanged(float value) {
  // Rounds the bar's value to the nearest stop: if `kMaxPosition` were 4, a value of 0.6 would
  // give 2.4 and so stop 2. Small moves that end on the same stop change nothing.
  const auto position = static_cast<int>(std::lround(value * kMaxPosition));
  if (position == curIndex) return;
  curIndex = position;
  RefreshViewByIndex(position);
}

void UpgradeView::RefreshViewByIndex(int index) {
  if (index < 0 || index > kMaxPosition) return;
  // The last stop is not looked up in `levels`: the station is asked instead, since the answer
  // depends on the discount.
  RefreshView(index == kMaxPosition ? station_->GetMaxLevel(discount) : levels.at(index));
}

void UpgradeView::RefreshView(int level) {
  // Keeps the purchase within the level cap: at level 98 of 100 a choice of 10 becomes 2. At the
  // cap it becomes 0, which `ShowPrice` takes as nothing to buy.
  addLevel = std::min(level, station_->levelCap() - station_->level());
  // The station is given the level to reach, not the number of levels to add, and the discount is
  // applied to the whole sum.
  cost = station_->GetTotalUpdateCost(station_->level() + addLevel).Multiply(discount);
  titleText->SetText(StationTitle(*station_));
  leveUpText->SetText(Localize("LevelUpX", addLevel));
  for (const auto& cell : cells) cell->RefreshView(addLevel);
  ShowMilestone();
  ShowPrice();
}

void UpgradeView::ShowMilestone() {
  const MilestoneSpan span = station_->GetBoost();
  // The share of the way between two milestones: level 30 between 25 and 50 gives 5 / 25 = 0.2. A
  // purchase that goes past the next milestone stops at 1, and without a span the bar is full.
  const auto progressAt = [span](int level) {
    if (!span) return 1.0F;
    return std::min(1.0F,
                    static_cast<float>(level - span.level1) / static_cast<float>(span.level2 - span.level1));
  };
  proBar1->fillAmount = progressAt(station_->level());
  proBar2->fillAmount = progressAt(station_->level() + addLevel);
  boostText->SetText(span ? Localize("NextBoost", span.level2) : Localize("MaxLevel"));
  reward->SetText(std::to_string(station_->GetReward(span.level2)));
  // Without a span there is no reward to announce, so the number set above is hidden along with
  // its picture.
  dimand->SetActive(static_cast<bool>(span));
  reward->object().SetActive(static_cast<bool>(span));
}

void UpgradeView::ShowPrice() {
  needValue->SetText(cost.ToString());
  // Having exactly the price is enough: 500 coins buy an upgrade that costs 500.
  const bool tooDear = cost.IsBiggerAndNotEquals(Wallet().gameCoin());
  btnUpgrade->SetInteractable(addLevel > 0 && !tooDear);
  // With nothing left to buy, the colour stays as it was.
  if (addLevel > 0) needValue->color = tooDear ? kTooDear : kAffordable;
}

void UpgradeView::UpgradeClick() {
  // The model's events refresh this dialog on the way, so the deal is fixed first.
  const int bought = addLevel;
  const BigNumber price = cost;
  // Asked for before `Upgrade`, since only a number of levels is passed: afterwards the same
  // number could stand for the levels beyond those bought.
  const int diamonds = station_->GetTotalReward(bought);

  Punch(btnUpgrade->object());
  station_->Upgrade(bought);
  CountProgress(bought);
  Wallet().MinusGameCoin(price);
  if (diamonds > 0) PayDiamonds(diamonds);
  // The stop stays the same, but its figures are worked out again from the new level.
  RefreshViewByIndex(curIndex);
  soundManager()->SoundLevelUp();
  if (managerType == EManagerType::Shaft) guideController()->OnShaftUpgraded();
  PlayAll(*effect);
}

void UpgradeView::CountProgress(int boughtLevels) const {
  const StationKind kind = KindOf(managerType);
  ZGameDataMgr::_achievementMgr().CompleteAchievement(kind.achievement, boughtLevels);
  ZGameDataMgr::_taskDataMgr().CompleteTarget(kind.task, station_->index(), boughtLevels);
  // Each purchase counts towards two achievements, the one for its kind of station and the one for
  // all upgrades.
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::UPDATE_ALL, boughtLevels);
}

void UpgradeView::Close() {
  if (managerType == EManagerType::Shaft) guideController()->DoNextGuide();
  DialogView::Close();
  // Comes after the dialog has closed, because it may open another window.
  ShowFirstTimeHint();
}

void UpgradeView::ShowFirstTimeHint() const {
  const auto introduction = IntroductionAt(*station_);
  UserDefault& store = UserDefault::getInstance();
  // The elevator and the warehouse share one key, so whichever of them is left first at level 5 or
  // above uses up the introduction for both.
  if (!introduction || store.getBoolForKey(introduction->seenKey)) return;
  // Stored before the window opens, so that later closings find it and stop at the check above.
  store.setBoolForKey(introduction->seenKey, true);
  (*viewManager().*introduction->open)();
  guideController()->ShowHint(Localize(introduction->hintKey));
}

}  // namespace lw
