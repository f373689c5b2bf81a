/*
 * Walks through the whole game as a player would and proves that its windows can be reached by
 * tapping and left again. The fixture collects the names of the windows that stand beside the
 * settings view, ExpectOpen strikes out those it is asked about, and the test ends by requiring
 * that none is left. The order of the walk matters, because some windows appear only after
 * managers are hired, a video is watched or time has passed.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/station_fixture.h"

namespace lw::test {
namespace {

constexpr double kTimedChestSeconds = 181;
constexpr double kLongestSkillSeconds = 600;

class Windows : public StationFixture {
 protected:
  Windows() {
    for (const auto& window : Views().settingView->parent()->children()) unseen.insert(window->name());
  }

  // Scripts know a window by this path.
  void ExpectOpen(const std::string& window) {
    // At least one tappable item inside the window is required, so a window that is merely drawn
    // does not count. The closing slash keeps a longer name with the same beginning from matching.
    const auto within = [&](const ScreenItem& item) {
      return item.tap && item.path.starts_with("Main/" + window + "/");
    };
    EXPECT_TRUE(std::ranges::any_of(game.Screen(), within)) << window << ". " << game.Describe();
    unseen.erase(window);
  }
  void Open(std::string_view button, const std::string& window) {
    Press(button);
    ExpectOpen(window);
  }
  void Close(const std::string& window) {
    // Windows differ in the name of their close button. CanTap is asked anew before each press, so
    // a button that went away with the window is passed over.
    for (const char* button : {"/btnClose", "/closebutton1", "/closebutton2"}) {
      if (game.CanTap(window + button)) Press(window + button);
    }
    EXPECT_FALSE(game.Shows(window)) << game.Describe();
  }
  void Peek(std::string_view button, const std::string& window) {
    Open(button, window);
    Close(window);
  }

  std::set<std::string> unseen;
};

TEST_F(Windows, APlayerReachesEveryOneAndLeavesItAgain) {
  // 13 windows from the table below and 11 from the steps after it. A newly added window fails
  // here until the walk includes it.
  ASSERT_EQ(unseen.size(), 24U);
  SetCoins(1e9);
  const std::pair<const char*, const char*> kOneTapAway[] = {{"shaft1/upgradeBtn", "upgradeDialog"},
                                                             {"taskBar", "taskInfo"},
                                                             {"signBtn", "sign"},
                                                             {"btnWheel", "dial"},
                                                             {"btnAdBoost", "AdBoost"},
                                                             {"btnAchievements", "achievement"},
                                                             {"btnOverview", "mineOverview"},
                                                             {"btnDiamonds", "diamondStore"},
                                                             {"btnBoosts", "boostsView"},
                                                             {"btnResearch", "research"},
                                                             {"btnPrestige", "prestigeWin"},
                                                             {"btnMap", "worldMap"},
                                                             {"btnSettings", "settingView"}};
  for (const auto& [button, window] : kOneTapAway) Peek(button, window);

  Open("btnShop", "shopView");
  // The confirmation lies over the shop, which stays open beneath it and is closed afterwards.
  Peek("boost500/btnBuy", "confirmWin");
  Close("shopView");

  for (const std::string station : {"elevator", "warehouse", "shaft1"}) {
    Open(station + "/managerBtn", "managersList");
    // Hiring comes first, so that there is a manager to sell.
    for (int hired = 0; hired < 2; ++hired) Press("hireBtn");
    Peek("sellBtn", "sellManagerWin");
    Close("managersList");
  }
  Open("shaft1/buffBtn", "useBuff");
  game.Tap("useBuff/btnWatchAd");
  WatchAd(game);

  // A minute passes on the clock while the game is paused, which brings up the offline earnings on
  // return.
  game.Pause();
  game.Clock(60);
  game.Resume();
  game.Wait(kWindowSeconds);
  ExpectOpen("offlineView");
  Close("offlineView");

  // The skill has to run out before the button for clearTime appears; the constant is an upper
  // limit, not a fixed wait.
  game.WaitFor("shaft1/adBtn", kLongestSkillSeconds);
  game.WaitFor("gainChest", kTimedChestSeconds);
  game.Wait(1);
  ExpectOpen("gainChest");
  game.Tap("btnTake");
  game.Wait(2);
  Peek("shaft1/adBtn", "clearTime");

  Open("btnCards", "cardsList");
  Peek("cardsList/chestBtn", "chests");
  Open("btnGetChests", "shopView");
  game.Wait(1);
  Peek("shopView/chest3/btnBuy", "chestInfo");
  // The shop was opened from the cards, so it is closed first and the cards last.
  Close("shopView");
  Close("cardsList");
  EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace
}  // namespace lw::test
