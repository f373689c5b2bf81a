// What the outside services do to the screens of the whole game.
#include "data/state/chest_data_mgr.h"
#include "sdk/local/stand_ins.h"
#include "support/loopback_server.h"
#include "support/station_fixture.h"

#include "support/durations.h"

namespace lw::test {
namespace {

class ManagedMine : public StationFixture {
 protected:
  explicit ManagedMine(GameOptions options = {}) : StationFixture(std::move(options)) { EmployEverywhere(); }
};

TEST_F(ManagedMine, TheBannerCoversNoControlOfItsDialog) {
  // Otherwise the banner might never load, and there would be no strip to compare with.
  sdk::Local().mediation.loadsHang = false;
  sdk::Local().mediation.LoadBanner();
  ZGameDataMgr::_chestDataMgr().GainChests(ChestType::Common, 1);
  game.Step();
  const auto manager = StationAt(kShaft1).Manager();
  // Each entry opens one dialog. They run later in the loop, so what they capture by reference
  // must outlive it.
  const std::pair<std::string, std::function<void()>> dialogs[] = {
      {"upgrade", [] { Views().OpenUpgradeView(EManagerType::Shaft, kShaft1); }},
      {"sale", [&] { Views().OpenSellManagerWin(manager, game.stage().AddRoot("card")); }},
      {"rest", [&] { Views().OpenClearTimeView(manager); }},
      {"task", [] { Views().OpenTaskInfoView(); }},
      {"offline", [] { Views().OpenOfflineView(); }},
      {"chests", [] { Views().OpenChestsView(); }}};
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    open();
    game.Wait(kWindowSeconds);
    const std::vector<ScreenItem> items = game.Screen();
    const auto banner = std::find_if(items.begin(), items.end(), [](const ScreenItem& item) {
      return item.path.ends_with("bannerAd/strip");
    });
    // Fatal, because the loop below reads through this iterator.
    ASSERT_NE(banner, items.end());
    for (const ScreenItem& item : items) {
      // Only what takes a tap counts. The banner may lie over plain pictures and texts.
      EXPECT_FALSE(item.tap && item.rect.Overlaps(banner->rect)) << item.path;
    }
    // Closes whatever is open by hiding all the windows beside the settings, so that the next
    // dialog stands alone. The banner must go along with them.
    for (const auto& window : Views().settingView->parent()->children()) window->SetActive(false);
    EXPECT_FALSE(game.Shows("bannerAd"));
  }
}

// A base class, so that it listens before the game starts.
struct TimeServer {
  static constexpr std::int64_t kNow = 1'800'000'000'000;

  GameOptions Options() const {
    GameOptions options;
    // The doubled braces are fmt's way to write a single one.
    options.settings = fmt::format(R"({{"public_time_host": "{}"}})", server.Url());
    options.now = FormatLocalTime(FromUnixMilliseconds(kNow));
    return options;
  }

  LoopbackServer server{LoopbackServer::Mode::Http, "0=" + std::to_string(kNow)};
};

// TimeServer must stay the first base. Bases are built in this order, and Options() needs the
// server's address before ManagedMine is built.
class CheckedClock : private TimeServer, public ManagedMine {
 protected:
  CheckedClock() : ManagedMine(Options()) {
    UserDefault::getInstance().setBoolForKey("player_open_daily", true);
  }
};

TEST_F(CheckedClock, OfflineEarningsAndTheSignInEndForGoodBeyondADayOfError) {
  // The server's time stands still while the moves add up: 23 hours ahead is within a day, 25 is
  // beyond it. Going back 24 leaves an error of 1 hour, yet both stay closed.
  const std::pair<double, bool> starts[] = {{23, true}, {2, false}, {-24, false}};
  for (const auto& [hoursMoved, open] : starts) {
    game.Restart(hoursMoved * kHour);
    game.Wait(kWindowSeconds);
    EXPECT_EQ(game.Shows("offlineView"), open) << hoursMoved;
    EXPECT_EQ(Views().signBtn->activeSelf(), open) << hoursMoved;
  }
}

}  // namespace
}  // namespace lw::test
