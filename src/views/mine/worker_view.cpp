/*
 * Runs the round trip that miners and transporters share: walk out, work, walk back, deliver, and
 * start over while there is a manager. Derived views supply the workplace, the speeds, the work
 * itself and the delivery. `working` guards the cycle, since `MoveToWork` starts a trip only when
 * it is false. Skills are looked up every frame through `Pace`, so one that starts or ends during
 * a trip takes effect at once.
 */
#include "views/mine/worker_view.h"

#include "data/state/chest_data_mgr.h"
#include "data/state/manager_roster.h"
#include "data/state/station_item.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/skeleton.h"
#include "views/mine/production.h"

#include "core/numbered.h"

namespace lw {
namespace {

constexpr float kSlotDelay = 0.2F;

}  // namespace

void WorkerView::OnEnable() {
  Listen(ZGameDataMgr::_chestDataMgr().useCardHandler, &WorkerView::RefreshSkeleton);
}

void WorkerView::OnFirstUpdate() {
  startPos = object().position();
  endPos = startPos + trade_.lenght;
  RefreshSkeleton(trade_.cardType, 0);
  Animate(animationName);
}

void WorkerView::RefreshSkeleton(CardType type, int cardID) {
  // The signal comes for every trade's cards; those of other trades are ignored. A `cardID` of 0
  // asks for the card in use.
  if (type != trade_.cardType) return;
  if (cardID == 0) cardID = ZGameDataMgr::_chestDataMgr().GetUsingCardID(type);
  skeleton->Load(Numbered(trade_.figurePrefix, cardID));
  skeleton->Play(animationName);
}

void WorkerView::RefreshManager() {
  managerInfo = ZGameDataMgr::Managers(Workplace().type()).GetManagerItem(CurrentMine(), Workplace().index);
  if (managerInfo) MoveToWork(true);
}

void WorkerView::MoveToWork(bool delay) {
  if (working) return;
  working = true;
  Start(Walking(delay));
}

Routine WorkerView::Walking(bool delay) {
  // Staggers the workers: index 3 sets off 0.6 seconds after index 0.
  if (delay) co_await Seconds(static_cast<float>(index) * kSlotDelay);
  co_await Walk(startPos, endPos, trade_.walkOut);
  co_await Work();
  co_await Walk(endPos, startPos, trade_.walkBack);
  OnHome();
  Animate(kStand);
  skeleton->SetTimeScale(1);
  // This one idle frame is when those who wait for this worker see their turn.
  working = false;
  co_await NextFrame();
  // Comes after the idle frame, so a worker with a manager is free for one frame between two
  // trips.
  RecycleEnd();
}

Routine WorkerView::Walk(Vec2 from, Vec2 to, std::string_view clip) {
  Animate(clip, to.x < from.x ? Facing::Left : Facing::Right);
  for (float walked = 0; walked <= 1;) {
    const float walkingBuff = Pace(EManagerBufKind::MovementSpeed);
    // `walked` is the share of the way covered. If the walk takes 2 seconds, a frame of 0.1 adds
    // 0.05, or 0.1 while a skill doubles the speed.
    walked += DeltaTime() / WalkSeconds() * walkingBuff;
    object().SetPosition(Lerp(from, to, walked));
    co_await NextFrame();
  }
}

void WorkerView::RecycleEnd() {
  Deliver();
  capacity = {};
  // No delay here, because the workers are still spread out from their first start. Without a
  // manager the worker stays at home until the next click.
  if (managerInfo) MoveToWork(false);
}

void WorkerView::WaitFor(WorkerView& first) {
  // Set while merely waiting, so that neither a click nor a new manager sends the worker off
  // before his turn.
  working = true;
  Start(Waiting(first));
}

Routine WorkerView::Waiting(Handle<WorkerView> first) {
  while (first && first->working) co_await NextFrame();
  working = false;
  // The manager is read anew, as he may have changed during the wait; without one the worker stays
  // idle.
  RefreshManager();
}

void WorkerView::Animate(std::string_view clip, Facing facing) {
  animationName = clip;
  skeleton->Play(clip);
  skeleton->object().SetScale(Vec3(facing == Facing::Left ? 1 : -1, 1, 1));
}

float WorkerView::Pace(EManagerBufKind kind) {
  const float factor = SpeedFactor(managerInfo.get(), kind);
  // The figure moves as fast as the skill makes it work, and the time scale is touched only when
  // the factor changes.
  if (factor != skeleton->timeScale()) skeleton->SetTimeScale(factor);
  return factor;
}

}  // namespace lw
