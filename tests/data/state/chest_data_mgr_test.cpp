/*
 * Runs the chest manager against small tables and checks the events it raises and the records it
 * saves. The fixture supplies the tables in its constructor; a test then calls Start, acts through
 * Chests() and reads results with Raised and Saved, with Restart in between to show what survives.
 * Records to be loaded go into the store before Start.
 */
#include "data/state/chest_data_mgr.h"

#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A Rare chest always holds four copies of the one Rare card.
class ChestTest : public KeeperFixture {
 protected:
  static constexpr int kRareMiner = 1102;

  ChestTest() {
    UseTable("CardIntro", "ID,CardType,Quality,ElevatorID\n1000,0,1,0\n1100,1,1,0\n1200,2,1,0\n1102,1,2,0\n");
    UseTable("ChestInfo", "Quality,Cards,Character,Rare,Epic,Legendary\n2,4,1,1=4,,\n");
    UseTable("ChestShop", "Id,Quality,DiamonCost,Limit,LimitTimes\n1,1,60,0,0\n2,5,0,1,1\n3,3,99,2,1\n");
    // The Rare columns drive the level checks below. Leaving level 0 costs 1 copy, level 1 costs 2
    // and level 2 costs 3, and level 3 is the top; the factor runs 1, 2, 3, 4.
    UseTable("CardLvData",
             "Level,Common,Rare,Epic,Legendary,CommonUp,RareUp,EpicUp,LegendaryUp\n"
             "0,1,1,1,1,1,1,1,1\n1,1,2,1,1,9,2,9,9\n2,1,3,1,1,9,3,9,9\n3,1,4,1,1,0,0,0,0\n");
  }

  static ChestDataMgr& Chests() { return ZGameDataMgr::_chestDataMgr(); }
};

TEST_F(ChestTest, ANewPlayerOwnsAndUsesTheStarterCards) {
  Start();
  EXPECT_EQ(Saved("Player_Cards_Key"), "1000===1===0===1100===1===0===1200===1===0");
  EXPECT_EQ(Saved("Player_Cards_Using_Key"), "0===1000===1===1100===2===1200");
  EXPECT_THAT(Chests().chestInfos(), IsEmpty());
}

TEST_F(ChestTest, OpeningShowsTheDrawBeforeItCountsTheCardsIn) {
  Start();
  Chests().GainChests(ChestType::Rare, 1);
  Watch(Chests().openChestHandler, "deal");
  Watch(Chests().openChestRefresh, "cards");
  Watch(Chests().chestCountChange, "count");
  const auto subscription = Chests().openChestHandler.Subscribe([](ChestType, const CardDraw& draw) {
    EXPECT_THAT(draw, ElementsAre(DrawnCard{kRareMiner, 4}));
    EXPECT_EQ(Chests().GetCardInfoByID(kRareMiner)->level, 0);
  });
  Chests().OpenChest(ChestType::Rare);
  Chests().OpenChest(ChestType::Rare);  // None is left.
  EXPECT_THAT(Raised(), ElementsAre("deal", "cards", "count"));
  EXPECT_THAT(Chests().chestInfos(), IsEmpty());
  // Four copies pay 1 for level 1 and 2 for level 2; the one left over is short of the 3 that
  // level 3 costs.
  EXPECT_EQ(Chests().GetCardInfoByID(kRareMiner)->level, 2);
  EXPECT_EQ(Chests().GetCardInfoByID(kRareMiner)->cardCount, 1);
}

TEST_F(ChestTest, ACardAtItsTopLevelKeepsItsFactorAndItsSpares) {
  Start();
  Chests().UseCard(CardType::Miner, kRareMiner);
  EXPECT_EQ(Chests().GetBuff(CardType::Miner), 1);  // Not owned yet.
  Chests().GainChests(ChestType::Rare, 4);
  for (int i = 0; i < 3; ++i) Chests().OpenChest(ChestType::Rare);
  Restart();
  // Three chests bring 12 copies; 1 + 2 + 3 of them reach level 3 and the other 6 stay as spares.
  EXPECT_EQ(Chests().GetCardInfoByID(kRareMiner)->cardCount, 6);
  EXPECT_EQ(ZGameDataMgr::GetMinerBuff(), 4);
  EXPECT_EQ(ZGameDataMgr::GetElevatorBuff(), 1);
  EXPECT_EQ(Saved("Player_Chests_Key"), "2===1");
}

TEST_F(ChestTest, AFreeChestComesEveryThreeMinutesAndQuietlyDuringTheTutorial) {
  Start();
  Watch(Chests().gainChestRefresh, "popup");
  Tick(179);
  EXPECT_EQ(Chests().GetOwnCount(ChestType::Free), 0);
  // This ends at 359 seconds, one short of the second chest, which the single tick further down
  // brings.
  Tick(180);
  EXPECT_EQ(Chests().GetOwnCount(ChestType::Free), 1);
  EXPECT_THAT(Raised(), IsEmpty());
  Store().setBoolForKey("player_guide", true);
  Tick();
  EXPECT_EQ(Chests().GetOwnCount(ChestType::Free), 2);
  EXPECT_THAT(Raised(), ElementsAre("popup"));
}

TEST_F(ChestTest, OnlyLimitedOffersAreCountedAndAnnounced) {
  Start();
  Watch(Chests().buyChest, "limit");
  Watch(Chests().chestCountChange, "count");
  for (const int offer : {1, 1, 2, 3}) EXPECT_TRUE(Chests().BuyChestItem(offer));
  for (const int offer : {2, 3, 99}) EXPECT_FALSE(Chests().BuyChestItem(offer));
  EXPECT_THAT(Raised(), ElementsAre("count", "count", "limit", "count", "limit", "count"));
  EXPECT_EQ(Saved("Player_Chests_Key"), "1===2===3===1===5===1");
  EXPECT_EQ(Saved("Player_chest_buy_key"), "2===1===2026-01-15 12:00:00");
  EXPECT_EQ(Store().getIntegerForKey("Chest3"), 1);
  // A day later offer 2, with Limit 1, can be bought again, while offer 3, with Limit 2, stays
  // used up.
  Restart(kDay);
  EXPECT_TRUE(Chests().IsCanBuyCountEnough(2));
  EXPECT_FALSE(Chests().IsCanBuyCountEnough(3));
}

TEST_F(ChestTest, DamagedRecordsAreSkippedAndEveryWorkerKeepsALook) {
  // Dropped are type 9, the counts -3 and 0, and the second record for type 0.
  Store().setStringForKey("Player_Chests_Key", "9===1===0===2===1===-3===2===0===0===1");
  // Card 7 has no row, level 0 means not owned, level 4 is past the top and the second 1102 is a
  // repeat. The 1102 that is kept spends its 2 spares on level 2.
  Store().setStringForKey("Player_Cards_Key",
                          "7===1===0===1000===0===0===1200===4===0===1102===1===2===1102===3===0");
  // Card 1102 is of type 1, so slot 0 cannot take it and falls back to the starter card, as does
  // slot 2 with its unknown card 7.
  Store().setStringForKey("Player_Cards_Using_Key", "0===1102===1===1102===2===7===1===1100");
  Start();
  EXPECT_EQ(Saved("Player_Chests_Key"), "0===2");        // A repeated type is damage, not more chests.
  EXPECT_EQ(Saved("Player_Cards_Key"), "1102===2===0");  // Its spares paid for a level.
  EXPECT_EQ(Saved("Player_Cards_Using_Key"), "0===1000===1===1102===2===1200");
}

}  // namespace
}  // namespace lw::test
