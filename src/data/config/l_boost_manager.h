// The boosts on offer (table "boost") and the diamond packs of the store (table "Purchase").
#pragma once

#include <memory>
#include <span>
#include <string>

#include "data/config/boost_item.h"

namespace lw {

class CSVTable;

// A pack of diamonds, sold for money.
struct PurcaseInfo {
  std::string name;
  float price = 0;
  int reward = 0;
};

class LBoostManager {
 public:
  static void LoadDataMgr();
  static void ParseBoostFile(const CSVTable& table);
  static void ParsePurchaseFile(const CSVTable& table);

  // A fresh record with the row's values, or null when there is no such row.
  [[nodiscard]] static std::shared_ptr<BoostItem> GetBoostItemByID(int id);

  // The rows, in file order.
  [[nodiscard]] static std::span<const BoostItem> GetEnumerator();
  [[nodiscard]] static std::span<const PurcaseInfo> GetPurchaseEnumerator();
  [[nodiscard]] static int ItemsCount();
};

}  // namespace lw
