/*
 * Runs the shelter's hub in a small scene and checks the rules it keeps over time: storage totals,
 * timed buffs, the radio's cool-down, the single modal dialog and the notice box. The fixture
 * wires up the message objects while the scene starts, so notices have somewhere to appear. Tests
 * then change the hub's data directly, post an event or let time pass, and read the result from
 * the store, the buff list or the hub's flags.
 */
#include "shelter/application_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/message_manager.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

// A minimal dialog whose open flag shows whether the hub has closed it. When another dialog takes
// the slot, the hub calls DisableHud, which in turn calls back into the hub through UnSetDialog.
struct Dialog : Component, IDialog {
  bool open = false;

  void EnableHud() override {
    Hub().SetDialog(*this);
    open = true;
  }
  void DisableHud() override {
    Hub().UnSetDialog(*this);
    open = false;
  }
};

struct HubTest : testing::Test, test::TestShelter {
  HubTest() {
    Start([this](Scene& scene) {
      Object& root = scene.AddRoot("messages");
      // The box starts inactive, so a test that finds it active knows that a notice did it.
      box = root.AddChild("box").SetActive(false).Add<Text>();
      auto& view = root.Add<UIMessageManager>();
      view._TransformBonusHud = box->object();
      view._MessageText = box;
      root.Add<MessageManager>()._UiMessageManager = view;
    });
  }

  void Open(int index, FloorCate cate, int level) {
    hub().shelterData.SetFloorData(
        {.FloorIndex = index, .mCate = cate, .Level = level, .state = FloorState::Idle});
  }
  BuffManager& buffs() { return *BuffManager::Instance(); }

  Handle<Text> box;
};

TEST_F(HubTest, CapacityTotalsFollowOpenProductionFloorsAndBuffs) {
  std::vector<ActionParam> announced;
  RegisterActionEvent(hub(), ActionID::ui_general_capacity,
                      [&](ActionParam cate) { announced.push_back(cate); });
  Open(1, FloorCate::WaterProduct, 3);
  Open(2, FloorCate::WaterProduct, 1);
  Open(3, FloorCate::FoodProduct, 1);
  Open(4, FloorCate::WeaponFactory, 1);
  PostActionEvent(ActionID::data_general_capacity, ObjCate::Water);
  PostActionEvent(ActionID::data_general_capacity, ObjCate::Person);
  // The level 3 floor stores 6000 and the level 1 floor 2000. The weapon factory is open too, but
  // is no production floor.
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalWaterCapacity), 6000 + 2000);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalPerson), 6);
  EXPECT_EQ(announced, (std::vector<ActionParam>{ObjCate::Water, ObjCate::Person}));

  // No event is posted here: starting the buff must itself raise the total by half, from 8000 to
  // 12000, and its end must take it back.
  buffs().BeginBuff(BuffCate::AD_WaterCapacity);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalWaterCapacity), 12000);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalFoodCapacity), 2000);
  Wait(61);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalWaterCapacity), 8000);
}

TEST_F(HubTest, BuffsDivideTimesAndAddUpTheirDurations) {
  // Time amounts are divided by one plus the bonuses: 600 / 1.5 = 400, and with the running buff's
  // bonus of 1, 600 / 2.5 = 240. An attack amount is multiplied instead: 600 * 1.5 = 900.
  const auto waterTime = [this] { return buffs().GetBuff(BuffAmountCate::WaterProductSpeed, 600, 0.5); };
  EXPECT_DOUBLE_EQ(waterTime(), 400);
  buffs().BeginBuff(BuffCate::AD_WaterProductSpeed);
  Wait(10);
  buffs().BeginBuff(BuffCate::AD_WaterProductSpeed);
  // 119 seconds after the first start the buff still runs, and at 121 it is over. Two stretches of
  // 60 seconds were added up; a mere restart at 10 seconds would have ended at 70.
  Wait(109);
  EXPECT_DOUBLE_EQ(waterTime(), 240);
  Wait(2);
  EXPECT_DOUBLE_EQ(waterTime(), 400);
  EXPECT_DOUBLE_EQ(buffs().GetBuff(BuffAmountCate::AmmountAttack, 600, 0.5), 900);
}

TEST_F(HubTest, OnlyOneBuffEndsInAFrame) {
  auto& running = hub().s_BuffData.buffData;
  running = {{BuffCate::AD_HP, 0.1F}, {BuffCate::AD_Attack, 0.1F}};
  Step();
  ASSERT_EQ(running.size(), 1U);
  // The second buff wasn't even counted down in the frame that ended the first.
  EXPECT_EQ(running[0].time, 0.1F);
  Step();
  EXPECT_TRUE(running.empty());
}

TEST_F(HubTest, TheRadioCoolsDownUnlessRecruitsAreToSpare) {
  // With a freeCount of 6 the cool-down stands still for three seconds. Once it is 5, the 2
  // seconds run out between 1.9 and 2.1.
  S_RadioTower& radio = hub().s_radioData = {2, false, 6};
  Wait(3);
  EXPECT_EQ(radio.CDTime, 2);
  radio.freeCount = 5;
  Wait(1.9F);
  EXPECT_FALSE(radio.isFree);
  Wait(0.2F);
  EXPECT_TRUE(radio.isFree);
  EXPECT_EQ(radio.CDTime, 0);

  // As a damaged save leaves it: the cool-down is over, but the tower was never freed.
  for (const float over : {0.0F, std::numeric_limits<float>::quiet_NaN()}) {
    // NaN fails every ordered comparison, so a plain test for time at or below zero would never
    // free the tower.
    radio = {over, false, 3};
    Step();
    EXPECT_TRUE(radio.isFree) << over;
    EXPECT_EQ(radio.CDTime, 0) << over;
  }
}

TEST_F(HubTest, OneDialogHoldsTheModalSlot) {
  auto& first = AddRoot().Add<Dialog>();
  auto& second = AddRoot().Add<Dialog>();
  first.EnableHud();
  second.EnableHud();
  EXPECT_TRUE(!first.open && second.open && hub().IsDialogEnable);

  // The second dialog holds the slot, yet the flag clears when the first one gives it up. The
  // second stays open until the first is enabled again.
  hub().UnSetDialog(first);
  EXPECT_FALSE(hub().IsDialogEnable);
  first.EnableHud();
  EXPECT_FALSE(second.open);

  // The slot's holder is destroyed without being disabled, and the next dialog must still be able
  // to take over.
  first.object().Destroy();
  Step();
  second.EnableHud();
  EXPECT_TRUE(second.open && hub().IsDialogEnable);
}

TEST_F(HubTest, ANoticeStaysOneToTwoSecondsAfterTheLast) {
  hub().AlertNotice(ErrDefine::NONE);
  EXPECT_FALSE(box->object().active());
  hub().AlertNotice(ErrDefine::Err_NotEnough);
  EXPECT_EQ(box->text(), "Not enough resources");
  Wait(0.5F);
  hub().AlertNotice(ErrDefine::Err_StoreNotEnoughCapacity);
  EXPECT_EQ(box->text(), "That can’t be done right now");
  // The second notice is now one second old and still shows; a second later it is gone. The first
  // notice's age no longer counts.
  Wait(1);
  EXPECT_TRUE(box->object().active());
  Wait(1);
  EXPECT_FALSE(box->object().active());
  hub().AlertNotice("again");
  EXPECT_TRUE(box->object().active());
}

}  // namespace
}  // namespace lw::shelter
