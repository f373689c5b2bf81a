/*
 * Drives the elevator car with coroutines: `Circuit` visits the shafts from the top, running
 * `Move` and `Load` for each, then brings the car back and runs `Unload`. Ore passes from a
 * shaft's box into the load, and from there into the store, while the view listens to the record
 * to redraw its texts. `working` admits one circuit at a time. With a manager in place, the end of
 * a circuit starts the next; otherwise the car waits for a click.
 */
#include "views/mine/elevator_view.h"

#include "data/config/l_elevator_manager.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/mine/production.h"

#include "core/numbered.h"

namespace lw {
namespace {

// From the car's rest to the first stop, and from one stop to the next.
constexpr Vec2 firstPos{0, -50};
constexpr Vec2 disPos{0, -MainView::height};
constexpr Vec2 kColumnOfEmptyMine{140, 60};
constexpr float kStopSeconds = 0.1F;

// Cuts `fillStep` down to whole quarters: 0.5 gives 2 and so `_half`, 1 gives 4 and so `_full`. It
// has to lie between 0.25 and 1, as `at` throws for an index outside the four suffixes.
std::string PilePicture(MineType area, float fillStep) {
  constexpr std::array kSuffixes{"_quarter", "_half", "_more", "_full"};
  const auto quarters = static_cast<std::size_t>(fillStep * kSuffixes.size());
  return Numbered("Icon/mine", area) + kSuffixes.at(quarters - 1);
}

}  // namespace

StationItem& ElevatorView::Record() const { return *elevatorInfo; }

void ElevatorView::OnEnable() {
  elevatorInfo = ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(CurrentMine());
  Listen(elevatorInfo->ChangeLoadNum, &ElevatorView::RefreshLoadText);
  Listen(elevatorInfo->ChangeStoreNum, &ElevatorView::RefreshStoreText);
  Listen(elevatorInfo->ChangeLevel, &ElevatorView::RefreshLevelText);
  Listen(ZGameDataMgr::_chestDataMgr().useCardHandler, &ElevatorView::RefreshManImg);
  ListenToWallet();
}

void ElevatorView::OnFirstUpdate() {
  // The stops are measured from this rest position, so it has to be read before the first circuit.
  originalPos = elevator->position();
  RefreshLength(ZGameDataMgr::_mineDataMgr().GetShaftCount(CurrentMine()));
  RefreshLoadText();
  RefreshStoreText();
  RefreshLevelText();
  RefreshManImg(CardType::Elevator, 0);
  RefreshManager();
}

void ElevatorView::Click() {
  soundManager()->SoundMinerClick();
  MoveToFirst();
}

// A new manager sets a resting car going; a car that is out finishes its circuit first.
void ElevatorView::OnManagerRefreshed() {
  if (managerInfo) MoveToFirst();
}

void ElevatorView::MoveToFirst() {
  if (working) return;
  working = true;
  Start(Circuit());
}

Routine ElevatorView::Circuit() {
  for (index = 0; index < shaftCount; ++index) {
    // With rows of 170, the third stop (`index` 2) lies 50 + 2 * 170 = 390 below the rest
    // position.
    const Vec2 stop = originalPos + firstPos + disPos * static_cast<float>(index);
    co_await Move(stop);
    co_await Load();
    // A full car skips the shafts further down.
    if (elevatorInfo->loadGameCoin().IsBiggerThan(LElevatorManager::GetLoad(*elevatorInfo))) break;
  }
  co_await Move(originalPos);
  co_await Unload();
  // Cleared before the next call, because `MoveToFirst` returns at once while it is set.
  working = false;
  if (managerInfo) MoveToFirst();
}

Routine ElevatorView::Move(Vec2 to) {
  const Vec2 from = elevator->position();
  const float distance = glm::distance(from, to);
  for (float moved = 0; moved <= distance;) {
    // Read anew in each frame, so a skill that starts or ends on the way changes the speed at
    // once. At speed 1 and factor 1 the car covers one row, 170 units, per second.
    const float walkingBuff = SpeedFactor(managerInfo.get(), EManagerBufKind::MovementSpeed);
    moved += DeltaTime() * MainView::height * LElevatorManager::GetMovemontSpeed(*elevatorInfo) * walkingBuff;
    elevator->SetPosition(Lerp(from, to, moved / distance));
    co_await NextFrame();
  }
}

Routine ElevatorView::Load() {
  co_await Seconds(kStopSeconds);
  const MineType area = CurrentMine();
  // Ore that is dropped into the box from now on waits for the next visit.
  BigNumber coin = ZGameDataMgr::_mineDataMgr().GetCollectCoin(area, index);
  mainView()->ShowBoxAni(index);
  // Ends when the ore found on arrival is used up or the car is full. Both ways out reach
  // `BoxAniFinish` below, which closes the animation begun above.
  for (bool full = false; !full && coin.IsBiggerThanZero();) {
    const BigNumber limit = LElevatorManager::GetLoad(*elevatorInfo);
    if (!limit.IsBiggerAndNotEquals(elevatorInfo->loadGameCoin())) break;

    const float loadingBuff = SpeedFactor(managerInfo.get(), EManagerBufKind::LoadingSpeed);
    const BigNumber add =
        LElevatorManager::GetLoadingSpeed(*elevatorInfo).Multiply(loadingBuff * DeltaTime());
    const Scoop scoop = TakeScoop(add, coin, elevatorInfo->loadGameCoin(), limit);
    // `coin` counts what this visit may still take, while the box loses exactly what the car
    // gains.
    coin.Minus(scoop.amount);
    ZGameDataMgr::_mineDataMgr().MinusCollectCoin(area, index, scoop.amount);
    ZGameDataMgr::_elevatorDataMgr().AddLoadNum(area, scoop.amount);
    full = scoop.fills;
    co_await NextFrame();
  }
  mainView()->BoxAniFinish(index);
}

// The loading skill is no help here.
Routine ElevatorView::Unload() {
  effect->SetActive(true);
  while (elevatorInfo->loadGameCoin().IsBiggerThanZero()) {
    BigNumber amount = LElevatorManager::GetLoadingSpeed(*elevatorInfo).Multiply(DeltaTime());
    // The last frame moves just the remainder, so the load ends at zero and not below it.
    if (amount.IsBiggerThan(elevatorInfo->loadGameCoin())) amount = elevatorInfo->loadGameCoin();
    elevatorInfo->AddStoreGameCoin(amount);
    elevatorInfo->MinusLoadGameCoin(amount);
    co_await NextFrame();
  }
  effect->SetActive(false);
}

void ElevatorView::RefreshLength(int count) {
  shaftCount = count;
  // `disPos` points down, so subtracting it lengthens the column: 3 shafts give a height of 60 + 3
  // * 170 = 570.
  elevatorShaft->SetSize(kColumnOfEmptyMine - disPos * static_cast<float>(count));
}

void ElevatorView::RefreshLoadText() {
  loadText->SetText(elevatorInfo->loadGameCoin().ToString());
  const float fillStep = LElevatorManager::GetLoad(*elevatorInfo).Percent(elevatorInfo->loadGameCoin());
  // The picture changes only with the fill step. The initial -1 is no real step, so the first call
  // gets past this line.
  if (std::exchange(curPer, fillStep) == fillStep) return;
  gold->object().SetActive(fillStep > 0);
  if (fillStep > 0) gold->SetSprite(PilePicture(CurrentMine(), fillStep));
}

void ElevatorView::RefreshStoreText() {
  storeText->SetText(elevatorInfo->storeGameCoin().ToString());
  storeOre->SetActive(elevatorInfo->storeGameCoin().IsBiggerThanZero());
}

void ElevatorView::RefreshLevelText() { levelText->SetText(std::to_string(elevatorInfo->level)); }

void ElevatorView::RefreshManImg(CardType type, int cardID) {
  if (type != CardType::Elevator) return;
  if (cardID == 0) cardID = ZGameDataMgr::_chestDataMgr().GetUsingCardID(type);
  manImg->SetSprite(Numbered("Elevator/", cardID));
}

}  // namespace lw
