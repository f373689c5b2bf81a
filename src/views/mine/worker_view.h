// What miners and transporters share: a figure that walks out, fills its hands and walks back, once for a tap
// or over and over under a manager.
#pragma once

#include <memory>
#include <string_view>

#include "core/big_number.h"
#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class ManagerItem;
class Skeleton;
class StationItem;
enum class CardType;

class WorkerView : public ViewBase {
 public:
  // Does nothing during a trip. With `delay` the workers of a station set off one after another.
  void MoveToWork(bool delay);
  void RefreshManager();
  // A `cardID` of 0 means the card in use. Cards for other workers are ignored.
  void RefreshSkeleton(CardType type, int cardID);
  // Hands in the load.
  void RecycleEnd();

  int index = 0;
  Handle<Skeleton> skeleton;
  bool working = false;
  BigNumber capacity;  // The ore in hand.

 protected:
  enum class Facing { Left, Right };
  struct Trade {
    CardType cardType;
    std::string_view figurePrefix;
    Vec2 lenght;  // From home to the place of work.
    std::string_view walkOut;
    std::string_view walkBack;
  };
  static constexpr std::string_view kStand = "dj";

  explicit WorkerView(const Trade& trade) : trade_(trade) {}

  [[nodiscard]] virtual const StationItem& Workplace() const = 0;
  [[nodiscard]] virtual float WalkSeconds() const = 0;
  // Fills `capacity`.
  virtual Routine Work() = 0;
  virtual void OnHome() {}
  virtual void Deliver() = 0;

  // Stays at home until `first` is back, so as to fall in with its rhythm.
  void WaitFor(WorkerView& first);
  // Turns toward the place of work.
  void Animate(std::string_view clip) { Animate(clip, Outward()); }
  // The factor of the manager's skill, at which the figure then moves too.
  float Pace(EManagerBufKind kind);

  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  [[nodiscard]] Facing Outward() const { return trade_.lenght.x < 0 ? Facing::Left : Facing::Right; }
  void Animate(std::string_view clip, Facing facing);
  Routine Walking(bool delay);
  Routine Walk(Vec2 from, Vec2 to, std::string_view clip);
  Routine Waiting(Handle<WorkerView> first);

  Trade trade_;
  std::shared_ptr<ManagerItem> managerInfo;
  Vec2 startPos{};
  Vec2 endPos{};
  std::string_view animationName = kStand;
};

}  // namespace lw
