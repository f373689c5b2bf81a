// The research tree, played by taps.
#include "core/localize.h"
#include "data/config/l_research_manager.h"
#include "data/state/research_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/mine_fixture.h"
#include "views/dialogs/research/skill_item_view.h"

namespace lw::test {
namespace {

// Plays the research dialog by taps: points are bought or granted, skills are selected and learnt,
// and labels, stars and marks are read back. Points and levels live in the shared research state
// and the dialog only shows them, so several tests change that state behind a closed dialog or
// restart the game and then look again. A skill has to be selected before its panel's button can
// teach it. Tests that need other saved data or another table put it in place before the game is
// launched.
class ResearchPlay : public MineFixture {
 protected:
  // These are ids of shop packs, not numbers of points: pack 4 holds ten green points and pack 5
  // ten red ones.
  static constexpr int kTenGreen = 4;
  static constexpr int kTenRed = 5;

  static ResearchDataMgr& Research() { return ZGameDataMgr::_researchMgr(); }
  // Skips the shop's dialog. The result of the lookup is dereferenced unchecked, so the pack must
  // exist in the table.
  static void Grant(int pack) { Research().BuySkillPoint(*LResearchManager::GetSkillShopItem(pack), false); }

  // One press is one level. Presses without enough points are allowed and leave the level as it
  // was.
  void Learn(int levels) {
    for (int level = 0; level < levels; ++level) Press("infoPanel/btn");
  }
  // "*" for a full star and "+" for a half.
  static std::string StarsOf(const std::string& position) {
    const Object& node = *Views().research->Find("frame/body/content/" + position);
    std::string stars;
    // Inactive stars are left out, so the length tells how many are lit. A level is worth half a
    // star: three levels read "*+" and ten read "*****".
    for (const auto& star : node.GetInChildren<SkillItemView>()->stars) {
      if (star->object().active()) stars += star->sprite() == LoadSprite("Research/img_star") ? '*' : '+';
    }
    return stars;
  }
};

TEST_F(ResearchPlay, APointFromTheShopBuysASkillThatRaisesTheIncome) {
  StaffAll();
  // Taken before the skill is learnt; read later, it would already hold the 5% and count it twice.
  const BigNumber raised = ViewManager::IdleIncome(kMine).Multiply(1.05);
  Press("btnResearch");
  Press("skill11");
  // There are no points yet, so this press must be refused with a message.
  Learn(1);
  EXPECT_TRUE(game.ShowsText(Localize("NoEnoughSkillpoint")));
  EXPECT_EQ(Research().GetSkillLevel(11), 0);
  EXPECT_FALSE(game.Shows("skill11/upgrageImg"));

  Press("btnGetPoints");
  game.TapWhenReady("points1/diamondBtn");
  Press("shopView/btnClose");
  // The smallest pack costs 30 diamonds and gives one green point.
  EXPECT_EQ(Diamonds(), WarehouseDataMgr::kStartingDiamonds - 30);
  EXPECT_EQ(game.TextOf("greenPointValue"), "1");
  EXPECT_TRUE(game.Shows("skill11/upgrageImg"));

  game.Tap("infoPanel/btn");
  EXPECT_EQ(game.TextOf("greenPointValue"), "0");
  EXPECT_EQ(game.TextOf("idleValue"), raised.ToString() + "/s");
  EXPECT_EQ(game.TextOf("skillDes"), "Finer Sieves: Gold Mine income +5%\nNext level: +10%");
  // A factor of 1 changes nothing: the skill raises the Gold Mine alone.
  EXPECT_EQ(ZGameDataMgr::GetBuffValue(MineType::Diamond), 1);

  Restart();
  // The income is right after the restart even before the research dialog has been opened.
  EXPECT_EQ(game.TextOf("idleValue"), raised.ToString() + "/s");
  Press("btnResearch");
  EXPECT_EQ(game.TextOf("skill11/curLevel"), "LV.1");
  EXPECT_EQ(game.TextOf("greenPointValue"), "0");
}

TEST_F(ResearchPlay, ASkillOpensAsSoonAsItsPrerequisiteIsMet) {
  Grant(kTenGreen);
  Grant(kTenRed);
  Press("btnResearch");
  Press("skill12");
  EXPECT_FALSE(game.Shows("infoPanel/btn"));
  EXPECT_TRUE(game.Shows("condText"));

  Press("skill11");
  // Two levels open skill 21 but not skill 12, which takes a third. Testing on both sides of the
  // limit shows that the dialog follows each level without being reopened.
  Learn(2);
  EXPECT_TRUE(game.Shows("skill21/lightImg"));
  for (const auto* mark : {"skill12/lightImg", "skill12/upgrageImg", "link12/open"})
    EXPECT_FALSE(game.Shows(mark));
  Learn(1);
  for (const auto* mark : {"skill12/lightImg", "skill12/upgrageImg", "link12/open"})
    EXPECT_TRUE(game.Shows(mark));
  EXPECT_EQ(StarsOf("skill11"), "*+");

  Press("skill12");
  EXPECT_FALSE(game.Shows("skill11/selectImg"));
  Learn(1);
  // Skill 12 is paid in red points: 10 less 1.
  EXPECT_EQ(game.TextOf("redPointValue"), "9");
  EXPECT_EQ(Research().GetSkillLevel(12), 1);
}

TEST_F(ResearchPlay, PointsBoughtWhileItIsClosedShowAndTheTopLevelEndsTheOffer) {
  Press("btnResearch");
  Press("research/btnClose");
  // 100 points arrive while the dialog is closed, so its marks must be refreshed on opening.
  for (int pack = 0; pack < 10; ++pack) Grant(kTenGreen);
  Press("btnResearch");
  EXPECT_TRUE(game.Shows("skill11/upgrageImg"));

  Press("skill11");
  // Level ten is the top. Points are left over, so the button disappears because of the level and
  // not for want of points.
  Learn(10);
  EXPECT_EQ(StarsOf("skill11"), "*****");
  EXPECT_FALSE(game.Shows("infoPanel/btn"));
  EXPECT_FALSE(game.Shows("skill11/upgrageImg"));
  EXPECT_TRUE(game.ShowsText(Localize("ResearchMaxLevel")));
}

TEST_F(ResearchPlay, AnyCountOfPointsFitsItsCounter) {
  // Pairs of colour and count: 1 is green, 2 is red and 3 is blue. The last count is the largest
  // signed 32-bit number.
  RestartWith("Player_skillpoint_info_Key", "1===999999===2===1000000===3===2147483647");
  Press("btnResearch");
  // Up to 999999 the digits are written out; from a million on the number is shortened, so
  // 2147483647 rounds to 2.15B.
  const std::pair<const char*, const char*> counters[] = {
      {"greenPointValue", "999999"}, {"redPointValue", "1.00M"}, {"bluePointValue", "2.15B"}};
  for (const auto& [name, shown] : counters) {
    EXPECT_EQ(game.TextOf(name), shown);
    EXPECT_FALSE(Views()
                     .research->Find(std::string("frame/body/") + name + "Counter/" + name)
                     ->Get<Text>()
                     ->Overflows())
        << name;
  }
}

TEST_F(ResearchPlay, ThePanelEndsInItsPlaceWhenItsSlideIsInterrupted) {
  Press("btnResearch");
  const Object& panel = *Views().research->Find("frame/body/slot/infoPanel");
  const float rest = panel.position().y;
  // The taps come 0.1 s apart, so a new slide starts before the last one has ended, also in the
  // other direction when the board is tapped.
  for (const auto* name : {"skill11", "board", "skill21", "skill31"}) {
    game.Tap(name);
    game.Wait(0.1);
  }
  game.Wait(1);
  // The end must be 160 from the resting place. A slide that added 160 to wherever the panel
  // happened to be would miss it.
  EXPECT_FLOAT_EQ(panel.position().y, rest + 160);
  Press("board");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("infoPanel"));
  EXPECT_FALSE(game.Shows("skill31/selectImg"));
}

TEST_F(ResearchPlay, ASkillThatIsStillToComeCannotBeLearnt) {
  // The table must be replaced between closing and launching, so that the new start reads it.
  game.Reopen();
  Assets().Override("Config/ResearchTree.csv",
                    "ID,SkillID,Level,Cost,Effect,Condition\n1101,11,1,1=1,0=0,0=0\n");
  Launch();
  // With points in hand, a missing button cannot be put down to an empty purse.
  Grant(kTenGreen);
  Press("btnResearch");
  Press("skill11");
  EXPECT_EQ(game.TextOf("skillDes"), Localize("SkillToBeOpen"));
  // Skill 12 has no row in the replaced table, so its node must not show either.
  for (const auto* name : {"infoPanel/btn", "skill11/lightImg", "skill11/upgrageImg", "skill12"}) {
    EXPECT_FALSE(game.Shows(name)) << name;
  }
}

}  // namespace
}  // namespace lw::test
