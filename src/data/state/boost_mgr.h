// The player's boosts: those owned, those running, and the ad boost, whose time is topped up by watching ads.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/config/boost_item.h"
#include "data/state/data_interface.h"
#include "data/state/purchase_ledger.h"
#include "engine/scene/event.h"

namespace lw {

class BoostMgr : public DataInterface {
 public:
  using Inventory = std::map<int, std::shared_ptr<BoostItem>>;
  using ViewRefreshHandler = Event<const std::shared_ptr<BoostItem>&>;

  BoostMgr();

  void LoadDataMgr() override;
  void SaveDataMgr() override;
  void UpdateSec();

  // The factor on income: the sum of the running multiples, or 1 when nothing runs.
  [[nodiscard]] int GetBoostEffect() const;
  // The largest running multiple; 0 when nothing runs.
  [[nodiscard]] int GetMaxMultiples() const;

  // Starts one owned boost, or lengthens the running one of the same multiple. False when none is owned.
  bool UseBoostItem(int boostID);
  // Adds one to the inventory, unless the offer's limit forbids it. The caller takes the price afterwards.
  [[nodiscard]] bool BuyBoostItem(int boostID);
  // Adds one to the inventory as a prize: no limit, no event.
  void RewardBoostItem(int boostID);
  void WatchAdBoost();

  [[nodiscard]] bool IsCanBuyCountEnough(int boostID) const;
  // Purchases counted against a limit by day, and against a limit for ever.
  [[nodiscard]] int GetBuyCount(int boostID) const { return purchases_.DailyCount(boostID); }
  [[nodiscard]] int GetLifetimeBuyCount(int boostID) const { return purchases_.LifetimeCount(boostID); }

  // The owned boosts by id. A record whose last boost was started leaves, and shows a count of 0.
  [[nodiscard]] const Inventory& boostItems() const { return _boostItems; }
  [[nodiscard]] const Inventory& GetEnumerator() const { return _boostItems; }
  [[nodiscard]] int ItemsCount() const { return static_cast<int>(_boostItems.size()); }
  // The running boosts in the order started, no two of the same multiple.
  [[nodiscard]] const std::vector<std::shared_ptr<BoostItem>>& boostsUsing() const { return _boostsUsing; }
  [[nodiscard]] const BoostItem& adBoost() const { return _adBoost; }

  ViewRefreshHandler useBoost;     // With the new running record; with null for the ad boost.
  ViewRefreshHandler buyBoost;     // With the boost bought; the first of its id is the owned record.
  ViewRefreshHandler removeBoost;  // With null, once for all boosts that ran out in a tick.

 private:
  void OnUseBoost(const std::shared_ptr<BoostItem>& item) { useBoost(item); }
  void OnBuyBoost(const std::shared_ptr<BoostItem>& item) { buyBoost(item); }
  void OnRemoveBoost(const std::shared_ptr<BoostItem>& item) { removeBoost(item); }

  void AddToInventory(const std::shared_ptr<BoostItem>& boost);
  [[nodiscard]] BoostItem* FindRunning(int multiple) const;
  void LoadInventory();
  void LoadRunning();
  void LoadAdBoost();

  Inventory _boostItems;
  std::vector<std::shared_ptr<BoostItem>> _boostsUsing;
  BoostItem _adBoost;
  PurchaseLedger purchases_;
};

}  // namespace lw
