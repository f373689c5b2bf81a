// The top bar and the feedback. The windows are in view_manager_windows.cpp.
#include "views/view_manager.h"

#include "data/state/achievement_mgr.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/move_manager.h"
#include "views/prompt_view.h"
#include "views/wallet.h"

namespace lw {
namespace {

// Left to itself, a mine earns a tenth of what it does while it is watched.
constexpr float kIdleShare = 0.1F;

}  // namespace

// The idle rate hangs on more than the wallet: boosts starting or ending, cards, opened chests and
// research each redraw it too.
void ViewManager::OnEnable() {
  Listen(Wallet().ChangeNum, &ViewManager::RefreshGameCoin);
  Listen(Wallet().ChangeMoneyNum, &ViewManager::RefreshGameMoney);
  Listen(ZGameDataMgr::_chestDataMgr().chestCountChange, &ViewManager::RefreshChestPoint);
  Listen(ZGameDataMgr::_boostMgr().useBoost, &ViewManager::RefreshIdleCoin);
  Listen(ZGameDataMgr::_boostMgr().removeBoost, &ViewManager::RefreshIdleCoin);
  Listen(ZGameDataMgr::_chestDataMgr().useCardHandler, &ViewManager::RefreshIdleCoin);
  Listen(ZGameDataMgr::_chestDataMgr().openChestRefresh, &ViewManager::RefreshIdleCoin);
  Listen(ZGameDataMgr::_researchMgr().LevelUpEvent, &ViewManager::RefreshIdleCoin);
}

// The events report changes only, so the counters get their first values here.
void ViewManager::OnFirstUpdate() {
  RefreshGameCoin();
  RefreshGameMoney();
  RefreshChestPoint();
  // Asked just this once; nothing in this class shows the button again later.
  if (!TavoAdManager::IsClockTrusted()) signBtn->SetActive(false);
}

// Polled every frame, so no one has to report a completed achievement.
void ViewManager::OnFrame() {
  achievementEffect->SetActive(ZGameDataMgr::_achievementMgr().HaveAchievementComplete());
}

void ViewManager::RefreshGameCoin() {
  gameCoinValue->SetText(Wallet().gameCoin().ToString());
  RefreshIdleCoin();
}

void ViewManager::RefreshGameMoney() {
  gameMoneyValue->SetText(std::to_string(Wallet().gameMoney()));
  RefreshIdleCoin();
}

// `CurrentMine` reads the main view without a check, so one has to be loaded by the time any of
// the refreshes above runs.
void ViewManager::RefreshIdleCoin() { idleValue->SetText(IdleIncome(CurrentMine()).ToString() + "/s"); }

// Works for any mine, shown or not. An extraction of 1000 with a buff value of 2 gives 1000 * (2 *
// 0.1) = 200 coins a second.
BigNumber ViewManager::IdleIncome(MineType mine) {
  return ZGameDataMgr::GetTotalExtraction(mine).Multiply(ZGameDataMgr::GetBuffValue(mine) * kIdleShare);
}

void ViewManager::RefreshChestPoint() {
  chestPoint->SetActive(!ZGameDataMgr::_chestDataMgr().chestInfos().empty());
}

// Each call makes a toast of its own, which later destroys itself, so several can be up at the
// same time.
void ViewManager::ShowPrompt(std::string_view msg) {
  promptContent->Instantiate(promptTemplate, "prompt").Get<PromptView>()->Show(msg);
}

// The sound plays on every call, even when a flight is under way and `StartMove` only repeats the
// burst.
void ViewManager::ShowGoldEffect() {
  goldEffect->StartMove();
  soundManager()->SoundGetGold();
}

void ViewManager::ShowDiamondEffect() {
  diamondEffect->StartMove();
  soundManager()->SoundGetDiamond();
}

void ViewManager::MoveToTop() { mainView()->MoveToTop(); }

void ViewManager::MoveToBottom() { mainView()->MoveToBottom(); }

}  // namespace lw
