/*
 * Shows what the next prestige level of a mine brings and carries out the trade. ResetMineType
 * comes first: it stores the level, cost and reward that the later steps use. PrestigeClick checks
 * the coins and opens the confirmation, and SurePrestige checks again, pays, raises the level,
 * grants the reward and reloads the mine.
 */
#include "views/dialogs/map/mine_prestige_view.h"

#include "core/game_const.h"
#include "core/localize.h"
#include "core/text_utils.h"
#include "data/config/l_mine_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/map/mine_names.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

constexpr Vec3 kLonePanel{0, 70, 0};

// The scene lives on to the end of the frame. Its workers would carry the old mine's ore into the new one's
// records, so they all stop first; what they show stays in sight.
void StopWork(const Object& mine) {
  for (ViewBase* view : mine.GetAllInChildren<ViewBase>()) {
    view->StopRoutines();
    view->SetEnabled(false);
  }
}

}  // namespace

void MinePrestigeView::ResetMineType(MineType type) {
  mineType = type;
  RefreshView();
}

void MinePrestigeView::RefreshView() {
  const std::string name = MineName(CurrentMine());
  title->SetText(Localize("PrestigeTitle", name));
  desText->SetText(Localize("PrestigeDes", name));

  level = ZGameDataMgr::_mineDataMgr().GetPrestigeLevel(mineType);
  cost = LMineManager::GetPrestigeCost(mineType, level);
  reward = LMineManager::GetPrestigeReward(level);
  curLevel->SetText(std::to_string(level));
  curIncome->SetText(IncomeText(level));
  iconImg->SetSprite(MineIconPath(mineType));
  // At level 2 the stars with index 0 and 1 light up and the rest go dark.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->object().SetActive(i < level);

  const bool atTop = level >= GameConst::_MAX_PRESTIGE_LEVEL;
  manImg->SetSprite(atTop ? "textures/rich" : "textures/poor");
  for (const auto& offer : {right, arrow, bottom1, bottom2}) offer->SetActive(!atTop);
  topLevelNote->SetActive(atTop);
  if (atTop) {
    // With the offer hidden, the panel of the present level moves to the middle.
    left->SetPosition(kLonePanel);
  } else {
    ShowNextLevel();
  }
}

void MinePrestigeView::ShowNextLevel() {
  nextLevel->SetText(std::to_string(level + 1));
  nextIncome->SetText(IncomeText(level + 1));
  costText->SetText(cost.ToString2());
  rewardText->SetText(std::to_string(reward));
}

std::string MinePrestigeView::IncomeText(int atLevel) const {
  return FormatNumber(LMineManager::GetPrestigeIncome(mineType, atLevel)) + "X";
}

bool MinePrestigeView::CheckCoins() const {
  const bool enough = Wallet().gameCoin().IsBiggerAndNotEquals(cost);
  if (!enough) viewManager()->ShowPrompt(Localize("NoEnoughCoin"));
  return enough;
}

void MinePrestigeView::PrestigeClick() {
  soundManager()->SoundUIClick();
  // The coins are checked here to spare the player a pointless confirmation; SurePrestige has to
  // check them again, as they may change while it is open.
  if (CheckCoins()) promptWin->SetActive(true);
}

void MinePrestigeView::SurePrestige() {
  soundManager()->SoundUIClick();
  promptWin->SetActive(false);
  MineDataMgr& mines = ZGameDataMgr::_mineDataMgr();
  // The price shown buys one level only, however many taps arrive before the scene is replaced.
  if (mines.GetPrestigeLevel(mineType) != level || !CheckCoins()) return;

  // Work must stop before the mine is reset, and only after both checks, so that a refused
  // prestige leaves the mine running.
  StopWork(mainView()->object());
  Wallet().MinusGameCoin(cost);
  mines.PrestigeMine(mineType);
  Wallet().PlusGameMoney(reward);
  TravelTo(mineType);
}

void MinePrestigeView::ClosePromptWin() {
  soundManager()->SoundUIClick();
  promptWin->SetActive(false);
}

}  // namespace lw
