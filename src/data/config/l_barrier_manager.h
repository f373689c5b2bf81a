// The barriers that every mine meets on its way down (table "blockUnlockCost"). Their ids run from 1.
#pragma once

#include "data/config/barrier_item.h"

namespace lw {

class CSVTable;

class LBarrierManager {
 public:
  static void LoadDataMgr();
  static void ParseBarrierFile(const CSVTable& table);

  // The row itself, or null.
  [[nodiscard]] static const BarrierItem* GetBarrierItemByID(int id);
};

}  // namespace lw
