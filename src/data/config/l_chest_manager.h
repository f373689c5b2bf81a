// The tables of chests and cards ("ChestShop", "ChestInfo", "CardLvData", "CardIntro"), and the draw that
// decides what an opened chest holds. Rows last for the whole run.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "data/config/card_info.h"
#include "data/config/chest_info.h"

namespace lw {

class CSVTable;

class LChestManager {
 public:
  static void LoadDataMgr();
  static void ParseChestShopFile(const CSVTable& table);
  static void ParseChestInfoFile(const CSVTable& table);
  static void ParseCardLvFile(const CSVTable& table);
  static void ParseCardInfoFile(const CSVTable& table);

  // The shop's offers, in file order.
  [[nodiscard]] static std::span<const ChestItem> GetChestEnumerator();
  // These three give null when there is no such row.
  [[nodiscard]] static const ChestItem* GetChestItemByID(int index);
  [[nodiscard]] static const ChestInfo* GetChestInfo(ChestType type);
  [[nodiscard]] static const CardInfo* GetCardInfo(int id);

  // The catalogue, by card id.
  [[nodiscard]] static const std::map<int, CardInfo>& cardInfos();
  // The catalogue's cards of one quality that are not in `ignore`, by ascending id.
  [[nodiscard]] static std::vector<const CardInfo*> GetCardInfosByQuality(CardQuality quality,
                                                                          const CardDraw& ignore);

  // Whether "CardLvData" has a row for `level`.
  [[nodiscard]] static bool HasCardLevel(int level);
  // Spare copies needed to leave `level`; 0 at the top level.
  [[nodiscard]] static int GetLevelUpCost(int level, CardQuality quality);
  // The factor on a worker's output; 1 for a level without a row.
  [[nodiscard]] static float GetAddition(int level, CardQuality quality);

  // One card for each better quality that is hit, and Common cards that share the remaining copies.
  [[nodiscard]] static CardDraw RandomCard(ChestType chestType);
};

}  // namespace lw
