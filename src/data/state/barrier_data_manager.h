// The current barrier of every mine. Countdowns go on in mines that are not shown, and while the game is
// away.
#pragma once

#include <map>
#include <memory>

#include "data/config/barrier_item.h"
#include "data/mine_type.h"
#include "data/state/data_interface.h"

namespace lw {

class BarrierDataManager : public DataInterface {
 public:
  // Runs at the start and again on every resume, where it brings the countdowns up to date.
  void LoadDataMgr() override { ParseBarrierData(); }
  void SaveDataMgr() override { SaveBarrierData(); }

  // Runs the countdowns. One that ends grants its free chest here, whether or not a view is watching, and the
  // same record then turns into the mine's next barrier.
  void UpdateSec();

  // At first the table's first barrier; null when the table has none.
  [[nodiscard]] std::shared_ptr<BarrierItem> GetBarrierInfo(MineType mine);
  // The mine starts again from the first barrier.
  void PrestigeSuccess(MineType mine);

 private:
  void ParseBarrierData();
  void SaveBarrierData() const;

  std::map<MineType, std::shared_ptr<BarrierItem>> _barrierInfos;
};

}  // namespace lw
