/*
 * Gives the shared worker's round trip what is particular to a miner: his clips, how far he walks,
 * the digging loop and the delivery into the shaft's box. `shaft` must be set before the first
 * trip, because walking, digging and delivering all read it unchecked.
 */
#include "views/mine/miner_view.h"

#include "data/config/card_info.h"
#include "data/config/l_shaft_manager.h"
#include "engine/anim/particles.h"
#include "views/mine/manager_view.h"

namespace lw {

MinerView::MinerView()
    : WorkerView({.cardType = CardType::Miner,
                  .figurePrefix = "miner/miner_",
                  .lenght = {150, 0},
                  .walkOut = "zou",
                  .walkBack = "by"}) {}

const StationItem& MinerView::Workplace() const { return *shaft; }

float MinerView::WalkSeconds() const { return LShaftManager::GetWalkingSpeed(*shaft); }

Routine MinerView::Work() {
  Animate("wk");
  chips->Play();
  // Limit, speed and skill are read anew each frame, so a change counts in the middle of a dig.
  // With a limit of 100 and a load of 98, a frame that digs 5 gives 103, which is cut to 100; the
  // next pass ends the loop.
  while (true) {
    const BigNumber limit = LShaftManager::GetWorkerCapacity(*shaft);
    if (!limit.IsBiggerAndNotEquals(capacity)) break;
    const float miningBuff = Pace(EManagerBufKind::MiningSpeed);
    capacity.Add(LShaftManager::GetMiningSpeed(*shaft).Multiply(miningBuff * DeltaTime()));
    if (capacity.IsBiggerThan(limit)) capacity = limit;
    co_await NextFrame();
  }
  chips->Stop();
}

void MinerView::OnHome() {
  if (manager) manager->SetAnimation();
}

void MinerView::Deliver() { shaft->AddCollectCoin(capacity); }

}  // namespace lw
