// One station of one mine, whatever its kind: what lets a dialog treat shafts, elevator and warehouse alike.
// It is cheap to copy and keeps its record alive.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/big_number.h"
#include "data/config/station_table.h"
#include "data/mine_type.h"
#include "data/state/manager_roster.h"
#include "data/state/station_item.h"

namespace lw {

class Station {
 public:
  // `index` picks among shafts, and nothing is found if the mine has no such shaft.
  [[nodiscard]] static std::optional<Station> Find(MineType mineType, EManagerType type, int index);

  [[nodiscard]] MineType mineType() const { return mineType_; }
  [[nodiscard]] EManagerType type() const { return item_->type(); }
  [[nodiscard]] int index() const { return item_->index; }
  [[nodiscard]] int level() const { return item_->level; }
  [[nodiscard]] int levelCap() const { return LevelCap(type()); }
  [[nodiscard]] StationItem& item() const { return *item_; }

  // Null when nobody runs the station.
  [[nodiscard]] std::shared_ptr<ManagerItem> Manager() const;
  // The factor on upgrade prices: 1 unless the manager's skill lowers it just now.
  [[nodiscard]] float Discount() const;

  // The rows of the upgrade dialog, and the value of one at a level. Counts and times are plain amounts.
  [[nodiscard]] std::span<const PropertyType> Properties() const;
  [[nodiscard]] BigNumber Property(PropertyType property, int level) const;
  [[nodiscard]] BigNumber GetExtraction(int level) const;

  // The price of reaching `level`, before the discount.
  [[nodiscard]] BigNumber GetTotalUpdateCost(int level) const;
  [[nodiscard]] int GetMaxLevel(float discount) const;
  [[nodiscard]] MilestoneSpan GetBoost() const;
  [[nodiscard]] int GetReward(int level) const;
  [[nodiscard]] int GetTotalReward(int addlevel) const;

  // Raises the level only: the caller takes the price and counts the progress.
  void Upgrade(int levels) const { item_->AddLevel(levels); }

 private:
  Station(MineType mineType, std::shared_ptr<StationItem> item)
      : mineType_(mineType), item_(std::move(item)) {}

  MineType mineType_;
  std::shared_ptr<StationItem> item_;
};

}  // namespace lw
