/*
 * Checks how the store counts, caps and spends objects, and how it sorts them into categories by
 * id. Piles with and without a limit follow different rules from objects kept singly, each of
 * which is an entity with its own private id. The fixture starts a new game for each test, so ids
 * count from 1 and food and water stand at 1000; the last test needs no game and builds its own
 * table of ranges.
 */
#include "shelter/store/store_house.h"

#include <gmock/gmock.h>

#include <climits>

#include "shelter/save/player_data.h"
#include "shelter/store/entity_world.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

using enum ErrDefine;
using testing::ElementsAre;
using testing::Pair;

constexpr int kFood = 212;
constexpr int kWater = 213;
constexpr int kMachete = 2001000;
constexpr int kScrap = 2030000;

struct StoreHouseTest : testing::Test, test::TestShelter {
  StoreHouseTest() { Start(); }
};

// Private ids go out in order, and only the first and last of these calls use one up. They take 1
// and 2, so the saved counter stands at 3, the next id to give out.
TEST_F(StoreHouseTest, OnlySinglyKeptObjectsDrawPrivateIds) {
  EXPECT_EQ(ObjectID::CreateID(kMachete, true), ObjectID(1, kMachete));
  EXPECT_EQ(ObjectID::CreateID(kMachete, false), ObjectID(0, kMachete));
  EXPECT_EQ(ObjectID::CreateID(kScrap, true), ObjectID(0, kScrap));
  EXPECT_EQ(ObjectID::CreateID(kMachete, true).ToString(), "2001000,2");
  EXPECT_EQ(Prefs().GetInt("KeyMaxPrivateID"), 3);
}

// Taking 5000 from 1000 succeeds and leaves 0. Adding INT_MAX to 1000 would overflow an int, so
// the sum stays at INT_MAX.
TEST_F(StoreHouseTest, UnlimitedPilesStopAtZeroAndNeverWrapAround) {
  EXPECT_EQ(store().AddObj(StoreHouse::ID_Foods, -5000), NONE);
  EXPECT_EQ(Held(kFood), 0);
  store().AddObj(StoreHouse::ID_Water, INT_MAX);
  EXPECT_EQ(Held(kWater), INT_MAX);
}

TEST_F(StoreHouseTest, BoundedPilesStopAtTheirStoresCapacityAndCanBeSpentToNothing) {
  // The error does not mean that nothing was added: the pile is filled to 999 and the rest is
  // dropped.
  EXPECT_EQ(store().AddObj({0, kScrap}, 5000), Err_MaxCount);
  EXPECT_EQ(Held(kScrap), 999);
  EXPECT_EQ(store().UseObj(kScrap, 1000), Err_NotEnough);
  EXPECT_EQ(store().UseObj(kScrap, 999), NONE);
  EXPECT_EQ(Held(kScrap), 0);
  // A pile spent to nothing leaves the list altogether, and unlike an unlimited pile it then
  // refuses to go lower.
  EXPECT_TRUE(store().GetObj(ObjCate::Material).empty());
  EXPECT_EQ(store().AddObj({0, kScrap}, -1), Err_MinCount);
}

TEST_F(StoreHouseTest, SinglyKeptObjectsAreCountedByTheirEntities) {
  EntityPtr first;
  ASSERT_EQ(store().AddObj({0, kMachete}, first, 1), NONE);
  // Adding the same entity again is accepted but must not count it twice, so one machete is still
  // held.
  EXPECT_EQ(store().AddObj(first->id, 1), NONE);
  EXPECT_EQ(store().AddObj({0, kMachete}, 4), Err_ValueNotMarchCate);
  EXPECT_EQ(store().CreateObj(kMachete, 0), nullptr);
  EXPECT_EQ(Held(kMachete), 1);

  store().AddMany(kMachete, 2);
  // An object of another category; the list of weapons must stay at the three machetes.
  store().AddMany(2010000, 1);
  EXPECT_EQ(Held(kMachete), 3);
  EXPECT_EQ(store().GetObj(ObjCate::Weapon).size(), 3U);
}

// The machetes get ids 1, 2 and 3. Spending by full id removes 2, spending by kind removes 1 as
// the oldest, and 3 remains. The entities must vanish from EntityWorld as well as from the store.
TEST_F(StoreHouseTest, SpendingRemovesTheNamedEntityOrTheOldest) {
  store().AddMany(kMachete, 3);
  EXPECT_EQ(store().UseObj(ObjectID(2, kMachete), 1), NONE);
  EXPECT_EQ(store().UseObj(kMachete, 1), NONE);
  EXPECT_THAT(store().GetObj(ObjCate::Weapon), ElementsAre(Pair(ObjectID(3, kMachete), 1)));
  EXPECT_EQ(EntityWorld::GetEntity({2, kMachete}), nullptr);
  EXPECT_EQ(EntityWorld::GetEntities(ObjCate::Weapon).size(), 1U);
}

// The whole list is checked before anything is taken: enough food does not help when the water is
// one short. A single spend ignores the sign of its amount, so -5 costs 5, and 1000 - 5 - 10
// leaves 985.
TEST_F(StoreHouseTest, ARefusedSpendTakesNothing) {
  store().AddMany(kMachete, 1);
  EXPECT_EQ(store().UseObj(ResCosts{{ObjCate::Foods, 10}, {ObjCate::Water, 1001}}), Err_NotEnough);
  EXPECT_EQ(store().UseObj(ObjCounts{{StoreHouse::ID_Foods, 10}, {StoreHouse::ID_Water, -1}}), Err_Value);
  EXPECT_EQ(store().UseObj(ObjCounts{{{1, kMachete}, 1}, {{2, kMachete}, 1}}), Err_NotEnough);
  EXPECT_EQ(store().UseObj(kFood, -1001), Err_NotEnough);
  EXPECT_EQ(Held(kFood), 1000);
  EXPECT_EQ(Held(kMachete), 1);

  EXPECT_EQ(store().UseObj(kFood, -5), NONE);
  EXPECT_EQ(store().UseObj(ResCosts{{ObjCate::Foods, 10}, {ObjCate::Water, 1000}}), NONE);
  EXPECT_EQ(Held(kFood), 985);
  EXPECT_EQ(Held(kWater), 0);
}

// Armor begins at 15, inside the weapons' 10 to 19, so its whole range is dropped and 20 belongs
// to nothing. Pet begins at 5, outside the others, and being filed last it wins the shared ids 10
// to 12.
TEST(StoreSetting, TheRangeFiledLastAnswersUnlessItBeginsInsideAnother) {
  StoreSetting setting;
  setting.stores = {{.storeCate = StoreCate::Cubby,
                     .l_objList = {{ObjCate::Weapon, PileCate::Single, {{Quality::Green, {10, 19}}}},
                                   {ObjCate::Armor, PileCate::More, {{Quality::Blue, {15, 30}}}},
                                   {ObjCate::Pet, PileCate::More, {{Quality::Red, {5, 12}}}}}}};
  setting.Init();
  EXPECT_EQ(setting.JudgeObjCate(12), ObjCate::Pet);
  EXPECT_EQ(setting.JudgeObjCate(19), ObjCate::Weapon);
  EXPECT_EQ(setting.JudgeObjCate(20), ObjCate::None);
  EXPECT_EQ(setting.JudegeObjQuality(20), Quality::All);
  EXPECT_EQ(setting.GetPileCate(ObjCate::Robot), PileCate::Unlimited);
}

}  // namespace
}  // namespace lw::shelter
