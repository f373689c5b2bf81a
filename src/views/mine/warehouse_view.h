// The warehouse: its transporters, its manager, and the gains that float up from it.
#pragma once

#include <vector>

#include "core/big_number.h"
#include "views/mine/station_view.h"

namespace lw {

class Text;
class TransporterView;
class WarehouseItem;

// One floating gain.
class FlutterView : public ViewBase {
 public:
  void SetValue(const BigNumber& value);

  Handle<Text> valueText;
};

class WarehouseView : public StationView {
 public:
  void WorkClick();
  void InitView() { RefreshView(); }
  void RefreshView();
  // Floats the coins of a delivery. Gains that come together take turns.
  Routine ShowDiamondValue(BigNumber value);

  Handle<Object> tranporters;
  Template tranTemplate;
  Handle<Text> levelText;
  Template flutter;
  Handle<Object> fluParent;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  StationItem& Record() const override;
  void OnManagerRefreshed() override;
  void CreateTransporter();

  std::shared_ptr<WarehouseItem> warehouseInfo;
  std::vector<Handle<TransporterView>> tranportersList;
  int index = 0;  // Of the next transporter.
  int flutterCount = 0;
};

}  // namespace lw
