// The signs that tell the player what to do next.
#include "shelter/panels/select_floor_view.h"
#include "shelter/panels/widgets.h"
#include "shelter/world/floor_signs.h"
#include "shelter/world/stock_signs.h"
#include "support/panel_fixture.h"

namespace lw::test {
namespace {

using namespace shelter;

class Signs : public PanelFixture {
 protected:
  // The one that shows on a floor.
  template <class Sign>
  Sign& On(int floorIndex) {
    // A frame has to pass first, so that the signs can follow whatever the test has just changed.
    Step();
    return *floor(floorIndex).object().GetAllInChildren<Sign>().at(0);
  }
  void SetStock(int objID, int amount) {
    // Adds the difference to what is held, which is negative when the stock has to fall. The
    // change is then announced, as the signs are to follow it.
    store().AddObj(ObjectID(0, objID), amount - Held(objID));
    PostCapacityChange();
  }
};

TEST_F(Signs, PricesAndYieldsFollowTheStock) {
  Staff(kPower);
  TimeUntil([this] { return record(kPower).state == FloorState::Harvest; });
  EXPECT_EQ(On<YieldSign>(kPower).text->text(), "+100");
  EXPECT_TRUE(On<UpgradeSign>(kPower).arrow->active());
  EXPECT_FALSE(On<PriceSign>(kWorkshop + 1).button->grey);

  // The top level is set before the stock is filled, so the missing arrow on the water floor below
  // cannot be blamed on the price.
  record(kWater).Level = hub().waterFloorData.maxLevel;
  for (const int resource : {kFoods, kWaters, kEleces}) SetStock(resource, 1'000'000);
  // The harvest is still waiting, but with the stock this high the sign names the obstacle instead
  // of the yield.
  EXPECT_EQ(On<YieldSign>(kPower).text->text(), "Store full");
  EXPECT_FALSE(On<UpgradeSign>(kWater).arrow->active());

  SetStock(kWaters, 0);
  EXPECT_FALSE(On<UpgradeSign>(kPower).arrow->active());
  EXPECT_TRUE(On<PriceSign>(kWorkshop + 1).button->grey);
}

TEST_F(Signs, LeadARecruitFromTheDoorToAFloor) {
  const Role& first = Recruit();
  const Role& second = Recruit();
  // The order of recruiting does not settle which ID is lower, so the test notes it and sends the
  // survivor with the lower one.
  const bool inOrder = first.roleID < second.roleID;
  Wait(7);
  EXPECT_EQ(On<IdleSign>(kWorkshop).t_reason->text(), "Needs a crew");

  Tap(*(inOrder ? first : second).object().Find("art/queueSign"));
  SelectFloorView::Instance()->Choose(record(kWorkshop));
  EXPECT_EQ(On<IdleSign>(kWorkshop).t_reason->text(), "Crew on the way");
  Wait(20);
  EXPECT_EQ(On<IdleSign>(kWorkshop).t_reason->text(), "Tap to choose a recipe");
  // Only the survivor who was sent has lost the sign. If first was sent, both sides are true; if
  // second was, first still has its sign and both are false. The next line mirrors this for
  // second.
  EXPECT_EQ(first.object().Find("art/queueSign") == nullptr, inOrder);
  EXPECT_EQ(second.object().Find("art/queueSign") != nullptr, inOrder);
}

}  // namespace
}  // namespace lw::test
