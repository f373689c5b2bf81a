/*
 * Checks buying skill points, spending them, and the bonuses that learned skills give, against one
 * shop offer and a tree of three skills. Tables are set in the fixture's constructor, before Start
 * loads anything. Prices, points and levels belong to the research manager and are saved under
 * three keys, while the shop row itself stays as the table gave it.
 */
#include "data/state/research_data_mgr.h"

#include "data/config/l_research_manager.h"
#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using testing::ElementsAre;

class ResearchTest : public KeeperFixture {
 protected:
  ResearchTest() {
    UseTable("SkillpointsCost",
             "ShopID,SkillpointGet,SkillpointType,DiamondCost,GoldCost,GoldCostUnits,GoldCostX\n"
             "1,2,2,30,100,1,1.5\n");
    // Cells hold pairs: cost is type=points, effect is target=value, condition is skill=level.
    // Skill 3 has an empty cost and a condition of three parts, for the test of cells that are not
    // pairs.
    UseTable("ResearchTree",
             "SkillID,Level,Cost,Effect,Condition\n"
             "1,1,1=1,500=2,\n1,2,2=4,500=5,\n2,1,1=1,500=3,1=2\n3,1,,502=0.5,1=2=3\n");
  }

  static ResearchDataMgr& Research() { return ZGameDataMgr::_researchMgr(); }
  static const SkillShopItem& Pack() { return LResearchManager::GetSkillpointEnumerator().front(); }
  static double Price() { return Research().GetGoldCost(Pack()).ToDouble(); }
};

TEST_F(ResearchTest, OnlyPurchasesWithCoinsRaiseThePrice) {
  Start();
  std::vector<double> paid;
  for (int i = 0; i < 3; ++i) {
    paid.push_back(Price());
    Research().BuySkillPoint(Pack(), true);
    Research().BuySkillPoint(Pack(), false);
  }
  // The first purchase with coins leaves the price at 100; from the second on it grows by 1.5, to
  // 150 and then 225.
  EXPECT_THAT(paid, ElementsAre(100, 100, 150));
  EXPECT_EQ(Pack().goldCost(), BigNumber(100));
  Restart();
  EXPECT_EQ(Price(), 225);
  EXPECT_EQ(Saved("Player_skillpoint_saleinfo_Key"), "1===225===1");
  // Six purchases, with coins or without, bring 2 points each.
  EXPECT_EQ(Research().GetSkillpointValue(SkillpointType::red), 12);
}

TEST_F(ResearchTest, LearningSpendsPointsAndTellsTheViews) {
  Start();
  Watch(Research().ChangePointNum, "points");
  Watch(Research().LevelUpEvent, "level");
  Research().BuySkillPoint(Pack(), false);
  Research().MinusSkillPoint(SkillpointType::red, 1);
  // No blue points were bought: the views are told, but no negative balance is saved.
  Research().MinusSkillPoint(SkillpointType::blue, 1);
  // Raises the level without touching the points, so the caller has to spend them first.
  Research().UpgradeSkill(1);
  EXPECT_THAT(Raised(), ElementsAre("points", "points", "points", "level"));
  EXPECT_EQ(Saved("Player_skillpoint_info_Key"), "2===1");
  EXPECT_EQ(Saved("Player_skilllevel_info_Key"), "1===1");
}

TEST_F(ResearchTest, EachSkillAddsItsCurrentLevelToItsOwnMine) {
  Start();
  for (const int skill : {1, 1, 2, 3}) Research().UpgradeSkill(skill);
  EXPECT_EQ(Research().GetSkillBuff(ResearchPromote::Ruby), 0.5F);
  EXPECT_EQ(Research().GetSkillBuff(ResearchPromote::Crystal), 0);
  // Skill 1 gives 5 at level 2, in place of the 2 from level 1, and skill 2 adds 3: 8 percent in
  // all.
  EXPECT_FLOAT_EQ(ZGameDataMgr::GetBuffValue(MineType::Gold), 1.08F);

  Research().UpgradeSkill(2);  // Past its last row.
  // Skill 2 has no row for level 2 and adds nothing, which leaves the 5 of skill 1.
  EXPECT_EQ(Research().GetSkillBuff(ResearchPromote::Gold), 5);
}

TEST_F(ResearchTest, ACellThatIsNotAPairReadsAsZeros) {
  Start();
  EXPECT_EQ(LResearchManager::GetCostType(1, 2), SkillpointType::red);
  EXPECT_EQ(LResearchManager::GetCostPoint(1, 2), 4);
  EXPECT_EQ(LResearchManager::GetSkillItemInfo(2, 1)->confSkillLevel(), 2);
  EXPECT_EQ(LResearchManager::GetCostPoint(3, 1), 0);
  EXPECT_EQ(LResearchManager::GetSkillItemInfo(3, 1)->condSkillID(), 0);
}

TEST_F(ResearchTest, DamagedRecordsAreSkipped) {
  // Dropped are the price that is no number, the unknown offer 9 and the second record for offer
  // 1.
  Store().setStringForKey("Player_skillpoint_saleinfo_Key",
                          "1===NaN===1===9===5===1===1===2===2===1===3===3");
  Store().setStringForKey("Player_skillpoint_info_Key", "4===9===1===7===1===8");
  // Level -1, skill 77, the repeated skill 2 and a level past skill 3's single row are all
  // dropped.
  Store().setStringForKey("Player_skilllevel_info_Key", "1===-1===77===1===2===1===2===2===3===2");
  Start();
  EXPECT_EQ(Saved("Player_skillpoint_saleinfo_Key"), "1===2===2");
  EXPECT_EQ(Saved("Player_skillpoint_info_Key"), "1===7");
  EXPECT_EQ(Saved("Player_skilllevel_info_Key"), "2===1");
}

}  // namespace
}  // namespace lw::test
