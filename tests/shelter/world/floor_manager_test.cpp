/*
 * Checks how floors open downwards and how survivors travel between them in elevator cabins. A
 * ride starts with GotoFloor, passes through walking, boarding and riding, and ends when the floor
 * lists the survivor in dic_role; only then does the floor work. The records of floors and
 * survivors both say who works where, so several tests restart the game in the middle of a ride or
 * with records that disagree, and check that the two sides match again.
 */
#include <gtest/gtest.h>

#include "engine/render/collider.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/world/elevator_action.h"
#include "support/test_shelter_world.h"

namespace lw::shelter {
namespace {

// Before each step the floors built are the open ones and a single locked one, so index + 1 in
// number. Unlocking opens that floor and adds the next, except at the last index, 29, where the
// count stays at 30.
TEST(FloorStack, ShowsOneLockedFloorUntilAllThirtyAreOpen) {
  test::TestShelterWorld game(0);
  for (int index = 1; index < FloorManager::MaxFloor; ++index) {
    ASSERT_EQ(std::ssize(game.floors().floorObjs), index + 1);
    ASSERT_TRUE(game.floor(index).obj_lockState->active());
    game.floors().UnlockFloor(index);
    ASSERT_TRUE(game.floor(index).obj_idle->active());
    // Each stop of the elevator lies below the previous one.
    ASSERT_LT(game.floors().l_elevatorPos[index].y, game.floors().l_elevatorPos[index - 1].y);
  }
  EXPECT_EQ(game.floors().floorObjs.size(), 30U);
  game.QuitAndRestart();
  EXPECT_EQ(game.floors().floorObjs.size(), 30U);
  EXPECT_EQ(game.record(29).state, FloorState::Idle);
}

// Without the floor file the survivor's own record puts it back to work. Without the survivors'
// file the floor has to forget its worker and fall idle. Without the forge file the crew is
// unaffected.
TEST(FloorStack, StaysPlayableWhicheverFileIsLost) {
  using World = test::TestShelterWorld;
  const struct {
    const char* file;
    std::size_t crew;
  } cases[] = {{"shelterdata", 1}, {"sroledata", 0}, {"sforgedata", 1}};
  for (const auto& [file, crew] : cases) {
    SCOPED_TRACE(file);
    World game;
    game.Staff(World::kPower);
    game.QuitAndRestart();
    game.WriteSave(file, "<");
    // A quit would save the state and replace the broken file just written; a crash leaves it for
    // the next start to find.
    game.CrashAndRestart();

    EXPECT_EQ(game.floor(World::kPower).dic_role.size(), crew);
    EXPECT_EQ(game.record(World::kPower).l_role.size(), crew);
    EXPECT_EQ(game.record(World::kPower).state, crew > 0 ? FloorState::Work : FloorState::Idle);
    // Consistent records are not enough: a new recruit must also be able to travel and bring a
    // floor to its harvest.
    EXPECT_EQ(game.floors().GotoFloor(0, World::kWater, game.Recruit().roleID), ErrDefine::NONE);
    game.TimeUntil([&] { return game.record(World::kWater).state == FloorState::Harvest; });
  }
}

struct RideTest : testing::Test, test::TestShelterWorld {
  ElevatorAction& cabin() { return *stage().Find<ElevatorAction>(); }
  // Waits for the end of the journey, when the survivor has walked in from the cabin, and not just
  // for the doors to open.
  void Arrive(ObjectID id, int index) {
    TimeUntil([&] { return floor(index).dic_role.contains(id); });
  }
  float LevelOf(ObjectID id) const { return role(id).object().WorldPosition().y; }
};

TEST_F(RideTest, TakesARecruitFromTheDoorToWorkThroughEveryStep) {
  Role& rider = Recruit();
  Wait(7);
  ASSERT_EQ(floors().GotoFloor(-1, kFood, rider.roleID), ErrDefine::NONE);
  // The collider stays off during the trip and is on again once the survivor has arrived.
  EXPECT_FALSE(rider.object().Get<BoxCollider>()->enabled());
  EXPECT_EQ(cabin().object().WorldPosition(), floors().l_elevatorPos[0]);

  const Object* inside = &cabin().object();
  // The times are measured one after another, each from the end of the previous wait: about three
  // seconds until the survivor counts as in the elevator, then roleTime to board.
  EXPECT_NEAR(TimeUntil([&] { return rider.localData->roleState == RoleState::InElevator; }), 1 + 2, 0.1);
  EXPECT_NEAR(TimeUntil([&] { return rider.object().parent() == inside; }), cabin().roleTime, 0.1);
  // Two seconds at either end and one elevatorSpeed per floor travelled, so elevatorSpeed is the
  // time for a floor and a larger value means a slower cabin.
  EXPECT_NEAR(TimeUntil([&] { return rider.object().parent() != inside; }),
              2 + kFood * cabin().elevatorSpeed + 2, 0.1);
  // The survivor is out of the cabin but has not reached its place, so the floor may not start
  // yet.
  EXPECT_EQ(record(kFood).state, FloorState::Idle);

  Arrive(rider.roleID, kFood);
  EXPECT_EQ(rider.localData->roleState, RoleState::Work);
  EXPECT_TRUE(rider.object().Get<BoxCollider>()->enabled());
  EXPECT_NEAR(LevelOf(rider.roleID), floors().l_elevatorPos[kFood].y, 0.001);
  // The cabin outlasts the arrival a little before it goes back to the pool.
  Wait(1);
  EXPECT_FALSE(floors().IsRiding(rider.roleID));
  EXPECT_EQ(PoolManager::Instance()->IdleCount(PoolId::Elevator), 1);
}

// The second trip is ordered in the very moment the first one ends, so it gets the cabin just
// released. Its door must begin at full scale and not at whatever the last animation left.
TEST_F(RideTest, ACabinThatIsReusedAtOnceStillClosesItsDoorFully) {
  const ObjectID first = Recruit().roleID;
  floors().GotoFloor(0, kPower, first);
  TimeUntil([&] { return !floors().IsRiding(first); });
  floors().GotoFloor(0, kPower, Recruit().roleID);
  EXPECT_EQ(cabin().doorScale, 1);
}

// Two survivors fill the floor for GotoFloor. A refused trip must leave no entry on the target
// floor, no floor in the survivor's record and no cabin on the stage.
TEST_F(RideTest, ARefusalChangesNothing) {
  Staff(kPower);
  Staff(kPower);
  const Role& recruit = Recruit();
  for (const auto& [target, refusal] : {std::pair{kPower, ErrDefine::Err_PersonFull},
                                        {kRadio, ErrDefine::Err_FloorCanNotAssignmentPeople},
                                        {kWorkshop + 1, ErrDefine::Err_FloorCanNotAssignmentPeople}}) {
    EXPECT_EQ(floors().GotoFloor(0, target, recruit.roleID), refusal);
    EXPECT_EQ(std::ranges::count(record(target).l_role, recruit.roleID), 0);
  }
  EXPECT_EQ(recruit.localData->indexRoleInFloor, S_RoleDataNode::kNoFloor);
  EXPECT_EQ(stage().Find<ElevatorAction>(), nullptr);
  // The same full floor accepts the recruit when the last argument is 1.
  EXPECT_EQ(floors().JudgeGotoFloor(kPower, recruit.roleID, 1), ErrDefine::NONE);

  // Now the recruit is travelling: it can neither be sent elsewhere nor take the place of a
  // worker.
  floors().GotoFloor(0, kWater, recruit.roleID);
  EXPECT_EQ(floors().GotoFloor(0, kFood, recruit.roleID), ErrDefine::Err_Unknow);
  EXPECT_EQ(floors().JudgeRoleCanLeave(record(kPower).l_role[0], recruit.roleID),
            ErrDefine::Err_RoleStateInElevator);
}

TEST_F(RideTest, TwoSurvivorsSwapFloorsInCabinsOfTheirOwn) {
  const ObjectID down = Staff(kPower).roleID;
  const ObjectID up = Staff(kFood).roleID;
  // Both leave before either sets out, so each finds the other's floor empty. The trips overlap
  // and need a cabin each.
  floors().LeaveFloor(down, kPower);
  floors().LeaveFloor(up, kFood);
  EXPECT_EQ(record(kPower).state, FloorState::Idle);
  floors().GotoFloor(kPower, kFood, down);
  floors().GotoFloor(kFood, kPower, up);
  EXPECT_EQ(stage().FindAll<ElevatorAction>().size(), 2U);
  Arrive(down, kFood);
  Arrive(up, kPower);
  EXPECT_EQ(record(kPower).l_role, std::vector{up});
}

// The survivor no longer belongs to the floor where it stands. It must board at the height of stop
// 0, and a walk straight from its old place would show up as a different height.
TEST_F(RideTest, ADisplacedSurvivorDoesNotWalkThroughTheRockToBoard) {
  Role& displaced = Staff(kFood);
  floors().LeaveFloor(displaced.roleID, kFood);
  displaced.SetState(RoleState::Idle, true);
  Wait(3);
  floors().GotoFloor(displaced.localData->indexRoleInFloor, kPower, displaced.roleID);
  Wait(3.2F);
  EXPECT_NEAR(LevelOf(displaced.roleID), floors().l_elevatorPos[0].y, 0.001);
  Arrive(displaced.roleID, kPower);
}

TEST_F(RideTest, ARestartDuringARideFindsTheRiderAtWork) {
  // One second falls before boarding and nine seconds into a later stage. Either way the restart
  // completes the trip instead of resuming it.
  for (const float seconds : {1.0F, 9.0F}) {
    const ObjectID id = Recruit().roleID;
    floors().GotoFloor(0, kWater, id);
    Wait(seconds);
    QuitAndRestart();
    EXPECT_EQ(role(id).localData->roleState, RoleState::Work);
    EXPECT_NEAR(LevelOf(id), floors().l_elevatorPos[kWater].y, 0.001);
  }
}

// Sets up several contradictions at once: a third worker where two fit, an unknown id, a survivor
// listed on two floors, and one with no floor.
TEST_F(RideTest, ARestartMendsFloorsThatDisagreeWithTheSurvivors) {
  const ObjectID first = Staff(kPower).roleID;
  const ObjectID second = Staff(kPower).roleID;
  const ObjectID surplus = Staff(kPower).roleID;
  const ObjectID twice = Staff(kFood).roleID;
  const ObjectID displaced = Staff(kWater).roleID;
  floors().LeaveFloor(displaced, kWater);
  // The unknown id goes in front on purpose. Keeping simply the first two entries would save it
  // and push out the second real worker.
  record(kPower).l_role.insert(record(kPower).l_role.begin(), ObjectID(999, first.oID));
  record(kWater).l_role.push_back(twice);
  // Claims to be working although its one entry belongs to a survivor whose own record names the
  // food floor.
  record(kWater).state = FloorState::Work;

  QuitAndRestart();
  EXPECT_EQ(record(kPower).l_role, (std::vector{first, second}));
  EXPECT_EQ(floor(kPower).dic_role.size(), 2U);
  EXPECT_EQ(record(kFood).l_role, std::vector{twice});
  EXPECT_TRUE(record(kWater).l_role.empty());
  EXPECT_EQ(record(kWater).state, FloorState::Idle);
  for (const ObjectID homeless : {surplus, displaced}) {
    EXPECT_EQ(role(homeless).localData->roleState, RoleState::Wait);
    EXPECT_EQ(role(homeless).localData->indexRoleInFloor, S_RoleDataNode::kNoFloor);
  }
}

}  // namespace
}  // namespace lw::shelter
