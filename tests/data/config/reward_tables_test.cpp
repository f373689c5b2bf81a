// The shipped tables of boosts, research, chests, achievements, tasks, sign-in and barriers hold what the
// rules and the dialogs rely on, and a broken one stops the start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/errors.h"
#include "core/game_const.h"
#include "core/localize.h"
#include "data/config/l_achievement.h"
#include "data/config/l_barrier_manager.h"
#include "data/config/l_boost_manager.h"
#include "data/config/l_chest_manager.h"
#include "data/config/l_research_manager.h"
#include "data/config/l_sign_manager.h"
#include "data/config/l_task_manager.h"
#include "data/local_game_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "support/test_platform.h"

namespace lw::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Runs once for each language, because rows also need their texts.
class RewardTablesTest : public testing::TestWithParam<const char*> {
 protected:
  // The platform is set up first, so the tables are loaded under the language of the parameter.
  RewardTablesTest() : platform_({.language = GetParam()}) { LocalGameDataMgr::InitData(); }

  // Accepts a number or an enum value and appends it as a number, so prefix CardName and ID 7 ask
  // for CardName7. A missing text reads as empty.
  static void ExpectText(const std::string& prefix, auto id) {
    const std::string key = prefix + std::to_string(static_cast<int>(id));
    EXPECT_NE(Localize(key), "") << key;
  }

 private:
  TestPlatform platform_;
};

INSTANTIATE_TEST_SUITE_P(Languages, RewardTablesTest, testing::Values("en", "zh-CN"));

TEST_P(RewardTablesTest, TheShopServesTheTutorialTheWheelAndTheStore) {
  const int firstPrice = LBoostManager::GetEnumerator().front().price();
  EXPECT_GT(firstPrice, 0);
  // The first offer must be affordable with the diamonds that a new game has.
  EXPECT_LE(firstPrice, WarehouseDataMgr::kStartingDiamonds);
  EXPECT_EQ(LBoostManager::GetBoostItemByID(500)->multiple(), 2);
  EXPECT_EQ(LBoostManager::GetBoostItemByID(502)->multiple(), 4);
  for (const BoostItem& offer : LBoostManager::GetEnumerator()) {
    // An offer that costs nothing needs a limit, or it could be taken without end.
    EXPECT_TRUE(offer.price() > 0 || offer.limit() != LimitType::None) << offer.boostID();
  }
  for (const ChestItem& offer : LChestManager::GetChestEnumerator()) {
    EXPECT_TRUE(offer.price() > 0 || offer.limit() != LimitType::None) << offer.index();
  }
  std::vector<int> packs;
  for (const PurcaseInfo& pack : LBoostManager::GetPurchaseEnumerator()) packs.push_back(pack.reward);
  // Compared in order, so moving a row in the table fails as well as changing an amount.
  EXPECT_THAT(packs, ElementsAre(300, 800, 1700, 3600, 9500, 23000));
}

TEST_P(RewardTablesTest, EveryMineHasAReachableSkillOfEveryColour) {
  std::set<SkillpointType> coloursOnSale;
  for (const SkillShopItem& pack : LResearchManager::GetSkillpointEnumerator()) {
    coloursOnSale.insert(pack.pointType());
    ExpectText("LabSkillpoint", pack.pointType());
  }
  std::set<std::pair<ResearchPromote, SkillpointType>> branches;
  for (int id = 1; id < 100; ++id) {
    const SkillItemInfo* first = LResearchManager::GetSkillItemInfo(id, 1);
    // IDs may have gaps; the loop simply tries each number below 100.
    if (!first) continue;
    SCOPED_TRACE(id);
    ExpectText("SkillEffectDes", id);
    branches.insert({first->effectType(), first->costType()});
    EXPECT_TRUE(coloursOnSale.contains(first->costType()));
    // Since each condition points to a lower ID, following the conditions has to end at 0.
    EXPECT_LT(first->condSkillID(), id);  // So no skill waits for itself.
    EXPECT_TRUE(first->condSkillID() == 0 ||
                LResearchManager::GetSkillItemInfo(first->condSkillID(), first->confSkillLevel()));
    float effect = 0;
    for (int level = 1; level <= GameConst::_MAX_SKILL_LEVEL; ++level) {
      const SkillItemInfo* row = LResearchManager::GetSkillItemInfo(id, level);
      ASSERT_TRUE(row);
      // Starting from 0, this also demands a positive effect at level 1.
      EXPECT_GT(row->effectValue(), effect);
      effect = row->effectValue();
    }
  }
  // Pairs of effect and colour are counted once however many skills share them, so this expects
  // three for each mine.
  EXPECT_EQ(branches.size(), kAllMines.size() * 3);
}

TEST_P(RewardTablesTest, EveryCardGrowsStrongerUpToItsTopLevel) {
  std::map<CardType, int> cardsOfKind;
  for (const auto& [id, card] : LChestManager::cardInfos()) {
    ++cardsOfKind[card.cardType()];
    ExpectText("CardName", id);
    ExpectText("CardDes", id);
    ExpectText("CardType", card.cardType());
    ExpectText("CardQuality", card.quality());
    // Level 0 costs one card and has an addition of 1, whatever the quality.
    EXPECT_EQ(LChestManager::GetLevelUpCost(0, card.quality()), 1);
    EXPECT_EQ(LChestManager::GetAddition(0, card.quality()), 1);
    // A cost of 0 or less marks the top level and ends the loop. Each level that can still be
    // raised is compared with the one above it, so the top level itself is covered too.
    for (int level = 1; LChestManager::GetLevelUpCost(level, card.quality()) > 0; ++level) {
      EXPECT_GT(LChestManager::GetAddition(level + 1, card.quality()),
                LChestManager::GetAddition(level, card.quality()));
    }
  }
  EXPECT_EQ(cardsOfKind.size(), 3u);
  EXPECT_THAT(cardsOfKind, Each(Pair(testing::_, Ge(8))));
}

TEST_P(RewardTablesTest, EveryChestHoldsWhatItPromisesAndEveryCardCanBeFound) {
  std::set<int> found;
  // Walks the chest types by number from 0, so it relies on ADChest being the last one and on
  // numbers without gaps.
  for (int number = 0; number <= static_cast<int>(ChestType::ADChest); ++number) {
    const ChestInfo* chest = LChestManager::GetChestInfo(static_cast<ChestType>(number));
    ASSERT_TRUE(chest) << number;
    ExpectText("ChestName", number);
    // Two hundred draws from each chest also serve the check at the end, which needs every card to
    // have turned up at least once.
    for (int i = 0; i < 200; ++i) {
      const CardDraw draw = LChestManager::RandomCard(chest->chestInfo());
      int copies = 0;
      for (const DrawnCard& card : draw) {
        found.insert(card.id);
        copies += card.copies;
      }
      // Unlike the small chests of the draw tests, a shipped chest must give exactly the kinds and
      // copies that its row states.
      ASSERT_EQ(std::ssize(draw), chest->character());
      ASSERT_EQ(copies, chest->cards());
    }
  }
  EXPECT_EQ(found.size(), LChestManager::cardInfos().size());
}

TEST_P(RewardTablesTest, AchievementChainsRise) {
  const AchievementTiers firstTiers = LAchievement::GetInitAchievementItems();
  EXPECT_EQ(firstTiers.size(), 13u);
  for (auto [type, tier] : firstTiers) {
    ExpectText("AchievementDes", type);
    // Starts at 1 for the first tier, which the loop does not count. Tiers of a type have
    // consecutive IDs, so the first missing ID ends the chain.
    int tiers = 1;
    while (const auto next = LAchievement::GetAchievementItem(type, tier->id() + 1)) {
      // Strictly more is needed: a tier with the same count as the one before would be complete at
      // once.
      EXPECT_TRUE(next->count().IsBiggerAndNotEquals(tier->count())) << next->id();
      tier = next;
      ++tiers;
    }
    EXPECT_GE(tiers, 5) << tier->id();
  }
}

TEST_P(RewardTablesTest, TasksFormOneChainThatNeverAsksForLess) {
  auto task = LTaskManager::GetTaskItem(LTaskManager::GetDefaultTaskID());
  ASSERT_TRUE(task);
  EXPECT_EQ(task->target().taskType, TaskType::Manager);  // A new game has no shaft to take a level from.
  // Holds the last count asked for each pair of task type and target, with 0 for a pair not seen
  // yet.
  std::map<std::pair<TaskType, int>, int> asked;
  int length = 0;
  for (; task; task = LTaskManager::GetNextTask(task->taskID()), ++length) {
    ExpectText("TaskDes", task->taskID());
    int& before = asked[{task->target().taskType, task->target().targetID}];
    // For one pair, 5 then 10 passes but 10 then 10 fails. Leaving the test here also guards
    // against a chain that runs in a circle, because a task met again cannot ask for more than
    // before.
    ASSERT_GT(task->target().count, before) << task->taskID();
    before = task->target().count;
  }
  EXPECT_GE(length, 30);
}

TEST_P(RewardTablesTest, BarriersLeadDownAndEveryDayPays) {
  std::vector<int> shafts;
  // Reads IDs from 1 until one is missing, so a gap would cut the list short and fail the
  // comparison.
  for (int id = 1; const BarrierItem* row = LBarrierManager::GetBarrierItemByID(id); ++id) {
    shafts.push_back(row->index);
  }
  EXPECT_THAT(shafts, ElementsAre(5, 10, 15, 20, 25));
  for (int day = 1; day <= GameConst::_MAX_LOGIN_REWARD_DAY; ++day) {
    EXPECT_GT(LSignManager::GetRewardByDay(day), 0) << day;
  }
}

// Each table has one wrong cell, and the error must name both the table and its column. The cells
// are a limit outside the known types, a cost that is no number, a second row for level 1 of skill
// 1, a chance written as a word, a count written as a word, and a quality of 5.
TEST(BrokenRewardTableTest, StopsTheStartAndNamesThePlace) {
  struct Case {
    std::string table;
    const char* text;
    const char* column;
  };
  for (const Case& c :
       {Case{"boost", "Id,Boost,DiamonCost,Duration,Limit,LimitTimes\n1,2,3,4,9,0", "Limit"},
        {"ResearchTree", "ID,SkillID,Level,Cost,Effect,Condition\n1,1,1,1=x,,", "Cost"},
        {"ResearchTree", "ID,SkillID,Level,Cost,Effect,Condition\n1,1,1,,,\n2,1,1,,,", "Level"},
        {"ChestInfo", "Quality,Cards,Character,Rare,Epic,Legendary\n1,9,2,,often=1,", "Epic"},
        {"achievement", "id,condition,rewardCount,needAds,PrizeID\n1,101=lots,1,0,0", "condition"},
        {"CardIntro", "ID,CardType,Quality,ElevatorID\n1,0,5,0", "Quality"}}) {
    // A new platform for each case, so that the broken table of one does not remain for the next.
    const TestPlatform platform;
    Assets().Override("Config/" + c.table + ".csv", c.text);
    EXPECT_THAT(LocalGameDataMgr::InitData,
                ThrowsMessage<ConfigError>(AllOf(HasSubstr(c.table), HasSubstr(c.column))));
  }
}

TEST(BrokenRewardTableTest, OnlyTheCardCatalogueMustExist) {
  const TestPlatform platform;
  for (const std::string table : {"boost", "Purchase", "achievement", "signReward", "SkillpointsCost",
                                  "ResearchTree", "ChestShop", "ChestInfo", "CardLvData", "Task"}) {
    Assets().Hide("Config/" + table + ".csv");
  }
  // Loads once with ten tables hidden and then again with the card catalogue gone as well, so the
  // error can only come from that last one.
  EXPECT_NO_THROW(LocalGameDataMgr::InitData());
  Assets().Hide("Config/CardIntro.csv");
  EXPECT_THAT(LocalGameDataMgr::InitData, ThrowsMessage<ConfigError>(HasSubstr("CardIntro")));
}

}  // namespace
}  // namespace lw::test
