// A transporter: fills a cart at the elevator's store, and turns the ore into coins at the warehouse.
#pragma once

#include "views/mine/worker_view.h"

namespace lw {

class Image;
class Text;
class WarehouseItem;

class TransporterView : public WorkerView {
 public:
  TransporterView();

  void WaitTransporter(TransporterView& go) { WaitFor(go); }

  std::shared_ptr<WarehouseItem> warehouseInfo;
  // The load, shown on the way back.
  Handle<Text> valueText;
  Handle<Image> iconImg;

 private:
  const StationItem& Workplace() const override;
  float WalkSeconds() const override;
  Routine Work() override;
  void Deliver() override;
  void ShowLoad(bool shown);
};

}  // namespace lw
