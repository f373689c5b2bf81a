// What the views of a shaft, the elevator and the warehouse share: a manager's place, and an upgrade button
// whose arrow shows while the next level can be paid.
#pragma once

#include <memory>

#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class Image;
class ManagerItem;
class ManagerView;
class StationItem;

class StationView : public ViewBase {
 public:
  void UpgradeClick();
  // Reads anew who runs the station.
  void RefreshManager();
  void RefreshArrow();

  Handle<ManagerView> manager;
  Handle<Image> arrow;

 protected:
  [[nodiscard]] virtual StationItem& Record() const = 0;
  // `managerInfo` has been read anew: set the workers going.
  virtual void OnManagerRefreshed() = 0;

  // Keeps the arrow current until the view is disabled.
  void ListenToWallet();

  std::shared_ptr<ManagerItem> managerInfo;

 private:
  void OnFrame() override;
  void RefreshDiscount();

  float discount = 1;
  EManagerStatus curStatus = EManagerStatus::Idle;
};

}  // namespace lw
