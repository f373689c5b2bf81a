// What it costs to unlock each mine, and what each level of prestige costs, pays and multiplies.
#pragma once

#include <array>

#include "core/big_number.h"
#include "data/mine_type.h"

namespace lw {

class CSVTable;

struct UnlockInfo {
  BigNumber cost;
  MineType pre = MineType::None;  // The mine that must be unlocked first.
};

// One level of prestige: the income while a mine is at it, and the price and reward of leaving it.
// The arrays follow `kAllMines`.
struct MineLevelItem {
  int level = 0;
  int prestigeReward = 0;
  std::array<float, kAllMines.size()> income{};
  std::array<BigNumber, kAllMines.size()> cost{};
};

// Where there is no row, costs and rewards are zero, incomes 1 and the precondition None.
class LMineManager {
 public:
  LMineManager() = delete;

  static void LoadDataMgr();
  static void ParseMineUnlockFile(const CSVTable& table);
  static void ParseMinePrestigeFile(const CSVTable& table);

  [[nodiscard]] static BigNumber GetUnlockCost(MineType type);
  [[nodiscard]] static MineType GetPreMineType(MineType type);
  [[nodiscard]] static BigNumber GetPrestigeCost(MineType mineType, int level);
  [[nodiscard]] static float GetPrestigeIncome(MineType mineType, int level);
  [[nodiscard]] static int GetPrestigeReward(int level);
};

}  // namespace lw
