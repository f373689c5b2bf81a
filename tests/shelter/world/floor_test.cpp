/*
 * Follows a floor through its cycle: idle, working while its countdown runs, harvest, and back
 * after a tap. Besides the plain cycle the tests cover what changes the length of the countdown,
 * such as buffs, skills, armour and forge recipes, and what must not change it, such as a restart.
 * The forge differs in that it needs a job as well as a worker. Expected amounts and times are
 * taken from the loaded game data where possible, so they hold when the balance is changed.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "shelter/buff_manager.h"
#include "shelter/world/forge_floor.h"
#include "support/test_shelter_world.h"

namespace lw::shelter {
namespace {

constexpr int kMachete = 2001000;
constexpr int kCrossbow = 2003000;

struct FloorTest : testing::Test, test::TestShelterWorld {
  ForgeFloor& forge() const { return dynamic_cast<ForgeFloor&>(floor(kWorkshop)); }
  float RecipeTime(int objID) const {
    return static_cast<float>(hub().forgeData.GetForgeInfo_ObjID(objID)->time);
  }
  // Returns the seconds that passed until the harvest, so a test can compare them with the
  // expected production time.
  float TimeToHarvest(int index) {
    return TimeUntil([&] { return record(index).state == FloorState::Harvest; });
  }
  // Adds the difference to what is held, which may be negative, so the pile ends at exactly the
  // given amount.
  void Hold(ObjectID id, int amount) { store().AddObj(id, amount - store().GetObj(id)); }
};

TEST_F(FloorTest, CountsDownOnlyWhileStaffedThenWaitsForATap) {
  const auto full = static_cast<float>(hub().elecFloorData.resultData.productTime);
  // Nobody works here yet, so these five seconds must not shorten the countdown measured below.
  Wait(5);
  EXPECT_TRUE(floor(kPower).obj_idle->active());

  const Role& worker = Staff(kPower);
  EXPECT_TRUE(floor(kPower).obj_work->active());
  EXPECT_NEAR(TimeToHarvest(kPower), full, 0.1);
  EXPECT_EQ(worker.localData->roleState, RoleState::Harvest);
  EXPECT_TRUE(floor(kPower).obj_harvest->active() && !floor(kPower).obj_work->active());

  const int before = store().GetObj(StoreHouse::ID_Elec);
  // A finished floor waits without producing more: the tap after 30 seconds brings a single
  // product and starts again from the full time.
  Wait(30);
  floor(kPower).TouchFloor();
  EXPECT_EQ(store().GetObj(StoreHouse::ID_Elec), before + hub().elecFloorData.resultData.GetProduct(1));
  EXPECT_EQ(worker.localData->roleState, RoleState::Work);
  EXPECT_EQ(record(kPower).productTime, full);
}

// With room for one unit the whole product is still added, which takes the pile above the
// capacity. Only a pile already at the capacity gains nothing.
TEST_F(FloorTest, AHarvestIsWholeBelowTheCapacityAndNothingAtIt) {
  const int total = store().GetObj(StoreHouse::ID_TotalWaterCapacity);
  for (const auto& [held, gain] : {std::pair{total - 1, floor(kWater).baseProductData}, {total, 0}}) {
    Hold(StoreHouse::ID_Water, held);
    floor(kWater).OnCompleteAddRes();
    EXPECT_EQ(store().GetObj(StoreHouse::ID_Water), held + gain);
  }
}

// The floor has no worker, so its time does not run down and changes only by rescaling. Floors are
// recomputed in turn, one in each frame: after kWater frames this one has not had its turn, and
// the next frame halves what was left, since the buff doubles the speed.
TEST_F(FloorTest, ASpeedBuffRescalesARunningCountdownOneFloorAFrame) {
  const float full = record(kWater).productTime;
  record(kWater).productTime = full / 2;
  BuffManager::Instance()->BeginBuff(BuffCate::AD_WaterProductSpeed);
  Step(kWater);
  EXPECT_EQ(record(kWater).productTime, full / 2);
  Step();
  EXPECT_FLOAT_EQ(record(kWater).productTime, full / 4);
}

TEST_F(FloorTest, PracticeAndArmourShortenTheProductionTime) {
  const EquipData::EquipNode& armor = hub().equipData.equipNodes.back();
  S_RoleDataNode& worker = *Staff(kFood).localData;
  worker.arr_slot[S_RoleDataNode::kArmorSlot].ObjID = armor.equipID;
  worker.extraDataNodes[0].level = 2;
  floor(kFood).RefreshFloorData();

  const BuffCate skill = BuffCate::Base_FoodProductSpeed;
  ASSERT_GT(armor.GetBuffValue(skill), 0);
  // The bonuses are added together and not multiplied. The cast then cuts the result to whole
  // seconds: a base time of 100 at a speed of 1.3 gives 76.
  const double speed = 1 + armor.GetBuffValue(skill) + hub().roleExtraData.GetBaseValue(skill, 2);
  EXPECT_EQ(floor(kFood).curMaxTime, static_cast<int>(floor(kFood).baseProductTime / speed));
}

// With its worker gone the floor would count as idle, but the finished product must survive the
// recomputing until a tap collects it. Only then does the floor fall idle, and the locked floor
// stays locked throughout.
TEST_F(FloorTest, RecomputingLeavesALockAndAWaitingHarvestAlone) {
  const ObjectID worker = Staff(kPower).roleID;
  TimeToHarvest(kPower);
  floors().LeaveFloor(worker, kPower);
  floors().RefreshFloorData();
  Wait(1);
  EXPECT_EQ(record(kWorkshop + 1).state, FloorState::Locked);
  EXPECT_EQ(record(kPower).state, FloorState::Harvest);
  floor(kPower).TouchFloor();
  EXPECT_EQ(record(kPower).state, FloorState::Idle);
}

// There are at most five places to stand for six survivors. The sixth must still get one, or its
// workPos would be empty.
TEST_F(FloorTest, ASixthSurvivorSharesAWorkPosition) {
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Staff(kPower).workPos);
  EXPECT_EQ(floor(kPower).dic_role.size(), 6U);
  EXPECT_LE(floor(kPower).dic_rolePos.size(), 5U);
}

TEST_F(FloorTest, TheForgeRunsOneJobAtATimeAndDeliversItOnATap) {
  Staff(kWorkshop);
  // A worker alone does not start the forge; without a job it shows no time either.
  EXPECT_EQ(record(kWorkshop).state, FloorState::Idle);
  EXPECT_EQ(record(kWorkshop).productTime, 0);

  // The second round shows that delivery clears the job, as a new one would otherwise be refused
  // like the extra order made while the first is running.
  for (const int product : {kMachete, kCrossbow}) {
    EXPECT_EQ(forge().ForgeWeapon(product), ErrDefine::NONE);
    EXPECT_EQ(forge().ForgeWeapon(kMachete), ErrDefine::Err_ExistInForge);
    EXPECT_NEAR(TimeToHarvest(kWorkshop), RecipeTime(product), 0.1);
    forge().TouchFloor();
    EXPECT_EQ(Held(product), 1);
    EXPECT_EQ(record(kWorkshop).state, FloorState::Idle);
    EXPECT_EQ(record(kWorkshop).productTime, 0);
  }
}

// After both calls the store holds exactly the recipe's amounts, where x is the material and y its
// count. A second refund would double them.
TEST_F(FloorTest, CancellingAJobGivesItsMaterialsBackOnce) {
  forge().ForgeWeapon(kCrossbow);
  EXPECT_EQ(forge().CancelForge(), ErrDefine::NONE);
  EXPECT_EQ(forge().CancelForge(), ErrDefine::Err_NotInForge);
  for (const auto material : hub().forgeData.GetForgeInfo_ObjID(kCrossbow)->materials) {
    EXPECT_EQ(Held(material.x), material.y);
  }
  EXPECT_EQ(record(kWorkshop).productTime, 0);
}

TEST_F(FloorTest, CountdownsKeepTheirRemainingTimeAcrossARestart) {
  forge().ForgeWeapon(kCrossbow);
  for (const int index : {kWater, kWorkshop}) {
    // Skills above the first level make the production time differ from the base time. A restart
    // that computed the time before the crew was back in place would therefore change what is left
    // of the countdown.
    for (S_ExtraDataNode& skill : Staff(index).localData->extraDataNodes) skill.level = 2;
    Staff(index);
  }
  Wait(7);
  const float water = record(kWater).productTime;
  const float job = record(kWorkshop).productTime;
  QuitAndRestart();
  EXPECT_NEAR(record(kWater).productTime, water, 0.1);
  EXPECT_NEAR(record(kWorkshop).productTime, job, 0.1);
  EXPECT_EQ(record(kWorkshop).state, FloorState::Work);
}

// The saved floor still says that it is working, but the list of jobs is empty. Within two frames
// of the restart it must be idle with no time left, even though its worker is there.
TEST_F(FloorTest, AForgeWhoseJobWasLostComesBackIdle) {
  Staff(kWorkshop);
  forge().ForgeWeapon(kMachete);
  hub().s_forgeData.s_ForgeNodes.clear();
  QuitAndRestart();
  Step(2);
  EXPECT_EQ(record(kWorkshop).state, FloorState::Idle);
  EXPECT_EQ(record(kWorkshop).productTime, 0);
}

// Upgrades until the top level is refused, then compares product and label with the data for that
// level. The workshop and the radio floor refuse at once, without a single upgrade.
TEST_F(FloorTest, UpgradesRaiseTheProductUpToTheKindsTopLevel) {
  while (floors().JudgeMaxLevel(kPower) == ErrDefine::NONE) floors().UpgradeFloor(kPower);
  const FloorData& data = hub().elecFloorData;
  EXPECT_EQ(floor(kPower).baseProductData, data.resultData.GetProduct(data.maxLevel));
  EXPECT_EQ(floor(kPower).t_level->text(), "Lv. " + std::to_string(data.maxLevel));
  EXPECT_EQ(floors().JudgeMaxLevel(kWorkshop), ErrDefine::Err_MaxLevel);
  EXPECT_EQ(floors().JudgeMaxLevel(kRadio), ErrDefine::Err_MaxLevel);
}

}  // namespace
}  // namespace lw::shelter
