/*
 * Draws cards from a small catalogue and checks the number of kinds and copies in each draw. Each
 * test writes its own Common chest over the shipped tables and reloads them, then draws many times
 * because the result is random. The first test looks at how often chances come true and how copies
 * are split, the second at chests that cannot be filled as asked.
 */
#include "data/config/l_chest_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/test_platform.h"

namespace lw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The catalogue has the Common cards 1 to 4 and the Rare card 5.
class CardDrawTest : public testing::Test {
 protected:
  static constexpr int kRareCard = 5;

  // Cards, Character, Rare, Epic and Legendary of the Common chest.
  static void LoadChest(std::string_view cells) {
    Assets().Override("Config/CardIntro.csv",
                      "ID,CardType,Quality,ElevatorID\n1,0,1,0\n2,1,1,0\n3,2,1,0\n4,2,1,0\n5,1,2,0\n");
    // The row is for quality 1 alone, so a draw from another chest, such as Epic, comes back
    // empty.
    Assets().Override("Config/ChestInfo.csv",
                      fmt::format("Quality,Cards,Character,Rare,Epic,Legendary\n1,{}\n", cells));
    LChestManager::LoadDataMgr();
  }

  static CardDraw Draw() { return LChestManager::RandomCard(ChestType::Common); }

  TestPlatform platform_;
};

TEST_F(CardDrawTest, RareCardsComeByTheirChanceAndCommonOnesShareTheRest) {
  // Asks for 20 copies of 3 kinds, with a 0.3 chance of 5 copies of a Rare card.
  LoadChest("20,3,0.3=5,,");
  int rareHits = 0;
  std::set<int> firstShares;
  for (int i = 0; i < 4000; ++i) {
    const CardDraw draw = Draw();
    ASSERT_EQ(draw.size(), 3u);
    ASSERT_EQ((std::set{draw[0].id, draw[1].id, draw[2].id}).size(), 3u);
    ASSERT_EQ(draw[0].copies + draw[1].copies + draw[2].copies, 20);
    if (draw[0].id == kRareCard) {
      ASSERT_EQ(draw[0].copies, 5);
      ++rareHits;
    } else {
      firstShares.insert(draw[0].copies);
    }
  }
  // 4000 draws at 0.3 give 1200 on average with a standard deviation of about 29, so the tolerance
  // is more than three deviations.
  EXPECT_NEAR(rareHits, 1200, 100);
  // Without the Rare card, the first share takes every value from 2 to 9 and no other.
  EXPECT_THAT(firstShares, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(LChestManager::RandomCard(ChestType::Epic), IsEmpty());
}

TEST_F(CardDrawTest, TooSmallAChestOrCatalogueGivesFewerCardsButNoEmptyShare) {
  struct Case {
    const char* chest;
    std::size_t kinds;
    int copies;
  };
  // Asking for 9 kinds gives the 4 Common cards there are, and 2 copies fill only 2 of 4 kinds. A
  // certain Rare card with 5 copies uses up a chest of 3, so it comes alone. Chances with no
  // copies, or for qualities the catalogue lacks, leave all 10 copies to the Common cards.
  for (const Case& c : {Case{"40,9,,,", 4, 40},
                        {"2,4,,,", 2, 2},
                        {"5,4,,,", 4, 5},
                        {"3,3,1=5,,", 1, 5},
                        {"10,2,1=0,1=3,1=3", 2, 10},
                        {"10,2,1,,", 2, 10},
                        {"0,2,,,", 0, 0}}) {
    SCOPED_TRACE(c.chest);
    LoadChest(c.chest);
    for (int i = 0; i < 50; ++i) {
      const CardDraw draw = Draw();
      int copies = 0;
      for (const DrawnCard& card : draw) {
        ASSERT_GE(card.copies, 1);
        copies += card.copies;
      }
      ASSERT_EQ(draw.size(), c.kinds);
      ASSERT_EQ(copies, c.copies);
    }
  }
}

}  // namespace
}  // namespace lw::test
