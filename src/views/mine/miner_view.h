// A miner: digs at the rock face, and drops the load into the shaft's box.
#pragma once

#include "views/mine/worker_view.h"

namespace lw {

class ManagerView;
class Particles;
class ShaftItem;

class MinerView : public WorkerView {
 public:
  MinerView();

  void WaitMiner(MinerView& go) { WaitFor(go); }

  std::shared_ptr<ShaftItem> shaft;
  // Greets the first miner at the end of each trip; empty for the others.
  Handle<ManagerView> manager;
  // Fly from the pick.
  Handle<Particles> chips;

 private:
  const StationItem& Workplace() const override;
  float WalkSeconds() const override;
  Routine Work() override;
  void OnHome() override;
  void Deliver() override;
};

}  // namespace lw
