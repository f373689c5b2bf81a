// Builds the stack of floors, unlocks and upgrades them, and moves survivors between them by elevator.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "core/singleton.h"
#include "shelter/framework/pool_enums.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class ElevatorAction;
class Floor;

class FloorManager : public Singleton<FloorManager> {
 public:
  static constexpr int MaxFloor = 30;

  Vec3 v2_floorOffset{};     // From one floor to the next.
  Vec3 elevatorOffsetPos{};  // From the cabin to its rider.

  std::vector<Handle<Object>> floorObjs;  // By floor index: the open floors, then the next locked one.
  std::array<Vec3, MaxFloor> l_elevatorPos{};
  // The two floors of the last transfer.
  int targetFloor = 0;
  int orignalFloor = 0;

  // Builds the stack from the hub's floor records.
  void Init();
  static PoolId GetPoolID(FloorCate cate);
  // The behaviour of a placed floor.
  Floor& FloorAt(int index) const;

  // The caller has checked the conditions of these two, and has spent the cost.
  void UpgradeFloor(int index);
  void UnlockFloor(int index);
  // `Err_MaxLevel` also for a kind that cannot be upgraded.
  [[nodiscard]] ErrDefine JudgeMaxLevel(int index) const;

  // Queues every placed floor for a recomputation, one a frame.
  void RefreshFloorData();
  void RefreshFloorModelData(int index);

  // What `GotoFloor` would answer once `leaving` survivors had left that floor. Ask before `LeaveFloor`.
  [[nodiscard]] ErrDefine JudgeGotoFloor(int floorIndex, ObjectID id, int leaving = 0) const;
  // Sends a survivor who has left its floor. A `fromFloor` of -1 means floor 0.
  ErrDefine GotoFloor(int fromFloor, int floorIndex, ObjectID id);
  [[nodiscard]] ErrDefine JudgeRoleCanLeave(ObjectID a, ObjectID b) const;
  // Afterwards neither the floor's record nor the survivor's names the other.
  ErrDefine LeaveFloor(ObjectID id, int floorIndex);
  // From being sent until standing on the new floor.
  bool IsRiding(ObjectID id) const;

  // Steps of a ride: the door has opened at the first floor, and at the second.
  void OpenElevatorComplete(Object& role);
  void OutElevator(int floorIndex, Object& role);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  Floor& PlaceFloor(int index);
  void PlaceOpenFloor(int index);
  void PlaceNextLockedFloor();
  void FinishOpening(int index);
  void WalkOut(Floor& floor, Object& role, float roleSpeed);

  std::deque<Handle<Object>> l_refreshFloor;
  std::map<ObjectID, Handle<ElevatorAction>> dic_elevator;
};

}  // namespace lw::shelter
