/*
 * Lets survivors live in a simulated shelter and checks what becomes of them as its time runs. A
 * test gets its roles from Recruit or Staff, sets tuning values or saved data by hand, lets time
 * pass with Wait, Step or TimeUntil, and then reads localData, the figure's clip and material, or
 * a position. Tables and weights are replaced before the action that reads them. Tests that
 * restart the game keep a roleID and ask role(id) again afterwards instead of holding a reference.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "shelter/buff_manager.h"
#include "shelter/world/role_animation.h"
#include "support/test_shelter_world.h"

namespace lw::shelter {
namespace {

Skeleton& FigureOf(const Role& role) { return *role.object().GetInChildren<Skeleton>(); }
bool Glows(const Role& role) { return FigureOf(role).material().IsKeywordEnabled("_GLOWSET_OPEN"); }

struct RoleTest : testing::Test, test::TestShelterWorld {
  // Looks four times a second, the first time after a quarter second has passed, so one second
  // gives four samples. A clip that starts and ends between two samples goes unnoticed.
  std::set<std::string_view> ClipsDuring(const Role& role, int seconds) {
    std::set<std::string_view> clips;
    for (int i = 0; i < seconds * 4; ++i) {
      Wait(0.25F);
      clips.insert(FigureOf(role).clip());
    }
    return clips;
  }
};

TEST_F(RoleTest, RecruitingSpendsTheRadioAndMakesASurvivorOfItsTemplate) {
  const Role& recruit = *roles().CreateRandomRole()->Get<Role>();
  EXPECT_EQ(hub().s_radioData.freeCount, 4);
  EXPECT_FALSE(hub().s_radioData.isFree);
  EXPECT_EQ(hub().s_radioData.CDTime, 120);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_Person), 1);
  EXPECT_EQ(hub().s_roleData.GetRole(recruit.roleID), recruit.localData);
  EXPECT_EQ(recruit.localData->curHP, recruit.node->hp);
  EXPECT_FALSE(recruit.localData->roleName.empty());
  for (const auto& [skill, level] : recruit.localData->extraDataNodes)
    EXPECT_EQ(level, recruit.node->GetBuffLv(skill));

  // A call that finds nobody still uses up one of the free calls, 4 to 3, but does not start the
  // cooldown over: of 120 seconds, 110 are left after these ten.
  Wait(10);
  // All the weight lies on the last rate, so the pick cannot fall on a rarity that has templates.
  roles().randomRate = {0, 0, 0, 0, 0, 1};
  EXPECT_EQ(roles().CreateRandomRole(), nullptr) << "no template is red";
  EXPECT_EQ(hub().s_radioData.freeCount, 3);
  EXPECT_NEAR(hub().s_radioData.CDTime, 110, 0.1);
}

TEST_F(RoleTest, TheWeightedPickFollowsItsWeights) {
  std::array<int, 4> counts{};
  // A weight of 0.75 should take 3000 of 4000 picks. The standard deviation is about 27, so a
  // margin of 120 leaves more than four of them for chance. An index outside the weights makes
  // at() throw.
  for (int i = 0; i < 4000; ++i) ++counts.at(RoleManager::Get(std::array{0.0F, 0.75F, 0.0F, 0.25F}));
  EXPECT_EQ(counts[0] + counts[2], 0);
  EXPECT_NEAR(counts[1], 3000, 120);
}

TEST_F(RoleTest, TheQueueClosesUpAndStandsAgainAfterARestart) {
  // Braces evaluate from left to right, so ids[0] came first and stands nearest the door.
  const std::array ids{Recruit().roleID, Recruit().roleID, Recruit().roleID};
  // Measures the distance from the door in steps of the queue: 0 is the place at the door, 2 the
  // third place.
  const auto placeOf = [&](ObjectID id) {
    return (role(id).object().WorldPosition().z - roles().doorTrans->WorldPosition().z) /
           roles().doorOffset.z;
  };
  Wait(7);
  EXPECT_NEAR(placeOf(ids[2]), 2, 0.01);
  // Giving the first in line a job frees the place at the door, and the last moves up from 2 to 1.
  floors().GotoFloor(0, kPower, ids[0]);
  Wait(4);
  EXPECT_NEAR(placeOf(ids[2]), 1, 0.01);

  QuitAndRestart();
  // Looks 2 and 8 seconds after the restart, so the queue must be in place early and also stay
  // there.
  for (const float seconds : {2.0F, 6.0F}) {
    Wait(seconds);
    EXPECT_NEAR(placeOf(ids[1]), 0, 0.01);
    EXPECT_NEAR(placeOf(ids[2]), 1, 0.01);
  }
}

TEST_F(RoleTest, WorkEarnsALevelUpThatWaitsForATap) {
  // Entry 1 is what level 1 needs. A worker gains about one point a second, so the level is due
  // after 5 seconds.
  hub().roleExpData.arr_exp = {0, 5, 8, 9};
  Role& worker = Staff(kFood);
  const Role& waiter = Recruit();
  EXPECT_NEAR(TimeUntil([&] { return worker.localData->needUpgradeLv; }), 5, 0.1);
  // Three more seconds of work add nothing while the level waits for its tap, and the waiter
  // without a job earns nothing at all.
  Wait(3);
  EXPECT_EQ(worker.localData->exp, 0);
  EXPECT_EQ(waiter.localData->exp, 0);
  EXPECT_TRUE(Glows(worker) && worker.arrowController->img_arrow->active());

  worker.TouchRole();
  EXPECT_EQ(worker.localData->level, 2);
  // Level 2 adds an eighth to health and a sixteenth to attack: 80 health become 90, 32 attack
  // become 34.
  EXPECT_EQ(worker.baseHP, worker.node->hp * 9 / 8);
  EXPECT_EQ(worker.baseAttack, worker.node->attack * 17 / 16);
  EXPECT_FALSE(Glows(worker) || worker.arrowController->img_arrow->active());
  // The tap is spent on the level and does not select the worker as well.
  EXPECT_FALSE(roles().selectRole);
  // The two calls follow each other in time: the jump must show in the first second and be over in
  // the next two.
  EXPECT_TRUE(ClipsDuring(worker, 1).contains("jump"));
  EXPECT_FALSE(ClipsDuring(worker, 2).contains("jump"));
}

TEST_F(RoleTest, SurplusExperienceCarriesOverUpToTheTopLevel) {
  hub().roleExpData.arr_exp = {0, 5, 8, 9};
  Role& worker = Staff(kFood);
  // A negative amount must not count. The 13 points are exactly the 5 and the 8 of two levels, so
  // losing even one would leave the second level short.
  worker.AddExp(-1);
  worker.AddExp(13);
  worker.TouchRole();
  EXPECT_TRUE(worker.localData->needUpgradeLv);
  worker.TouchRole();
  // At level 3 a further upgrade changes nothing, and experience stays at the last entry, 9,
  // however long the work goes on.
  worker.UpgradeLv();
  Wait(3);
  EXPECT_EQ(worker.localData->level, 3);
  EXPECT_EQ(worker.localData->exp, 9);
  EXPECT_FALSE(worker.localData->needUpgradeLv);
}

TEST_F(RoleTest, AWeaponSpreadsTheAttackButNeverBelowOne) {
  EquipData::WeaponNode& weapon = hub().equipData.weaponNodes.front();
  // Base 1 and weapon 3 make 4. A range of 5 would reach from -1 to 9; the lower end is raised to
  // 1, and the average is the middle of 1 and 9, which is 5.
  weapon.attack = 3;
  weapon.atkRange = 5;
  Role& fighter = Recruit();
  fighter.localData->arr_slot[S_RoleDataNode::kWeaponSlot].ObjID = weapon.weaponID;
  fighter.baseAttack = 1;
  fighter.ReCalInfo();
  EXPECT_EQ((std::array{fighter.curMinAttack, fighter.averageAttack, fighter.curMaxAttack}),
            (std::array{1.0F, 5.0F, 9.0F}));
}

TEST_F(RoleTest, AHealthBuffHoldsAcrossARestartAndTakesItsPointsAlongWhenItEnds) {
  const ObjectID id = Recruit().roleID;
  const int plain = role(id).baseHP;
  BuffManager::Instance()->BeginBuff(BuffCate::AD_HP);
  Step();
  // Health is filled to the raised maximum, so the end of the buff has points to take away: with
  // 100 plain, 150 now and 100 later.
  const int buffed = role(id).localData->curHP = role(id).baseHP;
  EXPECT_EQ(buffed, plain * 3 / 2);

  QuitAndRestart();
  // Loading must not cut current health down to the plain maximum before the buff counts again.
  EXPECT_EQ(role(id).localData->curHP, buffed);
  Wait(61);
  EXPECT_EQ(role(id).localData->curHP, plain);
}

TEST_F(RoleTest, WoundsHealAPointAtATimeButNotInTheElevator) {
  Role& hurt = Recruit();
  Role& rider = Recruit();
  const Role& whole = Recruit();
  hurt.localData->curHP = rider.localData->curHP = 1;
  rider.SetState(RoleState::InElevator, false);
  // One point has come by 39 seconds and the second by 41, which fits one every 20 seconds.
  Wait(39);
  EXPECT_EQ(hurt.localData->curHP, 2);
  Wait(2);
  EXPECT_EQ(hurt.localData->curHP, 3);
  EXPECT_EQ(rider.localData->curHP, 1);
  EXPECT_EQ(whole.localData->curHP, whole.baseHP);
}

TEST_F(RoleTest, TheGlowFollowsTheSelectionAndTheDeadIgnoreTaps) {
  Role& first = Recruit();
  Role& second = Staff(kPower);
  first.TouchRole();
  EXPECT_TRUE(Glows(first));
  second.TouchRole();
  EXPECT_TRUE(Glows(second) && !Glows(first));

  first.SetState(RoleState::Die, true);
  first.TouchRole();
  EXPECT_FALSE(Glows(first));
  // Selecting a dead role directly, without a tap, turns its glow colour red.
  roles().SelectRole(&first.object());
  EXPECT_EQ(FigureOf(first).material().GetColor("_GlowColor"), (Color{1, 0, 0}));
}

TEST_F(RoleTest, EachStateVariesAmongItsOwnClips) {
  using Clips = std::set<std::string_view>;
  Role& worker = Staff(kPower);
  // The four rounds below take 202 seconds each, 808 together, which stays under this production
  // time.
  record(kPower).productTime = 1000;
  for (const auto& [state, clips] : {std::pair{RoleState::Work, Clips{"hammer", "tinker", "walk"}},
                                     {RoleState::Harvest, {"cheer", "jump"}},
                                     {RoleState::Idle, {"idle", "look", "stretch", "walk"}},
                                     {RoleState::Battle, {"idle"}}}) {
    worker.SetState(state, true);
    // A clip of the state before may still be playing out and would be counted for this one.
    Wait(2);
    // The sets must be equal, so a clip that never shows fails as much as a stray one. 800 samples
    // give each variation ample chances to turn up.
    EXPECT_EQ(ClipsDuring(worker, 200), clips) << NameOf(state);
    // Walking may lead one unit away from the work place to either side; the rest is rounding.
    EXPECT_LE(std::abs(worker.object().WorldPosition().z - worker.workPos->WorldPosition().z), 1.01);
  }
}

TEST_F(RoleTest, AWalkerFacesItsWayAndStopsWhenItsStateEnds) {
  Role& worker = Staff(kFood);
  worker.SetState(RoleState::Idle, true);
  const auto across = [&] { return worker.object().WorldPosition().z; };
  for (const float way : {1.0F, -1.0F}) {
    float last = across();
    // exchange returns the position of the frame before and stores the present one, so the
    // difference is one frame's movement. The wait ends at the first clear step in the wanted
    // direction.
    TimeUntil([&] { return (across() - std::exchange(last, across())) * way > 0.005F; });
    // The figure is mirrored against its movement: scale x is negative on the way to higher z and
    // positive on the way back.
    EXPECT_LT(FigureOf(worker).object().scale().x * way, 0);
  }
  worker.SetState(RoleState::Battle, true);
  const float stoppedAt = across();
  Wait(4);
  EXPECT_EQ(across(), stoppedAt);
}

TEST_F(RoleTest, AnAnimationWaitsForTheClipBeforeItAndTheLatestRequestHolds) {
  Role& still = Recruit();
  still.SetState(RoleState::Battle, true);
  Wait(1);
  // Both requests arrive while the jump plays. Neither may cut it short, and the second replaces
  // the first, so the walk is never seen and the cheer follows.
  still.roleAnim->animator->Play("Jump");
  still.roleAnim->PlayAnimation(RoleAnimation::ANIM_WALK);
  still.roleAnim->PlayAnimation(RoleAnimation::ANIM_VICTORY);
  EXPECT_NEAR(TimeUntil([&] { return FigureOf(still).clip() != "jump"; }),
              still.roleAnim->GetClipLength("Jump"), 0.05);
  EXPECT_EQ(FigureOf(still).clip(), "cheer");
}

}  // namespace
}  // namespace lw::shelter
