// Trades everything built in a mine for a higher prestige level, which multiplies its income for good.
#pragma once

#include <vector>

#include "core/big_number.h"
#include "views/dialog_view.h"

namespace lw {

class Image;
class Text;

class MinePrestigeView : public DialogView {
 public:
  void ResetMineType(MineType type);
  // Only asks for the confirmation.
  void PrestigeClick();
  void SurePrestige();
  void ClosePromptWin();

  std::vector<Handle<Image>> stars;
  Handle<Text> title, curLevel, nextLevel, curIncome, nextIncome, rewardText, costText, desText;
  Handle<Image> iconImg, manImg;
  // The present level, and what tells of the next one.
  Handle<Object> left, right, arrow, bottom1, bottom2;
  // Takes the place of the offer at the top level.
  Handle<Object> topLevelNote;
  Handle<Object> promptWin;

 private:
  void RefreshView();
  void ShowNextLevel();
  [[nodiscard]] std::string IncomeText(int atLevel) const;
  // Tells the player when the coins are short.
  [[nodiscard]] bool CheckCoins() const;

  MineType mineType = MineType::None;
  int level = 0;
  BigNumber cost;
  int reward = 0;
};

}  // namespace lw
