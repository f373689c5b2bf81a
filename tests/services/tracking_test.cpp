/*
 * Checks which events reach the attribution and channel services when floors are unlocked, videos
 * watched or stage levels passed, and how the install time and the deep link behind them are
 * obtained. The fixture loads the game data; Install adds a TrackManager with recognisable tokens
 * and steps once so that it can learn the install time. Unlock then reports a floor to both
 * services and returns what the next step sends. Tests move the clock relative to the install time
 * to cross the retention limits.
 */
#include <gmock/gmock.h>

#include "data/local_game_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "sdk/local/stand_ins.h"
#include "services/attribution_mgr.h"
#include "services/event_track_center.h"
#include "services/track_manager.h"
#include "support/loopback_server.h"
#include "support/services.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using test::AttributionEvents;
using test::ChannelEvents;
using testing::ElementsAre;
using Events = std::vector<std::string>;

constexpr char kInstallKey[] = "Player_Install_Time01";

class TrackingTest : public testing::Test {
 protected:
  // The engine member is constructed before this body runs, so the data is loaded with an engine
  // in place.
  TrackingTest() {
    LocalGameDataMgr::InitData();
    ZGameDataMgr::InitData();
    ClearRecentLog();
  }

  TrackManager& Install() {
    auto& tracker = engine.AddRoot().Add<TrackManager>();
    // Floor 14 gets the token "t14", which lets an expected event show which floor's token was
    // used.
    for (auto& [floor, token] : tracker.eventStr) token = "t" + std::to_string(floor);
    engine.Step();
    return tracker;
  }

  // The retention events of both services.
  Events Unlock(MineType mine, int floor) {
    AttributionMgr::TrackUnlock(mine, floor);
    EventTrackCenter::TrackUnlock(mine, floor);
    // Drops what the two calls sent at once, such as the attribution event "unlockMine1_4" seen in
    // the milestones test. What the step adds afterwards is the delayed retention part.
    ClearRecentLog();
    engine.Step();
    Events events = AttributionEvents();
    for (const std::string& event : ChannelEvents()) events.push_back(event);
    return events;
  }

  test::TestEngine engine;
};

TEST_F(TrackingTest, RetentionNeedsEnoughTimeSinceTheInstall) {
  struct Case {
    MineType mine;
    int floor;
    double hours;
    Events sent;
  };
  // Entries with "=" come from the attribution service, the others from the channel. Floor 16
  // shows two separate limits: at 11.9 hours only the channel event goes out, at 13 hours both do.
  // From floor 21 the channel name has no token, and the second mine gets neither token nor
  // attribution event.
  const Case cases[] = {{MineType::Gold, 10, 50, {}},
                        {MineType::Gold, 12, 1.9, {}},
                        {MineType::Gold, 14, 2.1, {"t14 t14=1"}},
                        {MineType::Gold, 15, 1.9, {}},
                        {MineType::Gold, 15, 9.9, {"unlockMine1_15_t15"}},
                        {MineType::Gold, 16, 11.9, {"unlockMine1_16_t16"}},
                        {MineType::Gold, 16, 13, {"t16 t16=1", "unlockMine1_16_t16"}},
                        {MineType::Gold, 20, 39, {"unlockMine1_20_t20"}},
                        {MineType::Gold, 21, 3, {"unlockMine1_21"}},
                        {MineType::Gold, 23, 41, {"t23 t23=1", "unlockMine1_23"}},
                        {MineType::Gold, 24, 41, {"unlockMine1_24"}},
                        {MineType::Diamond, 16, 13, {"unlockMine2_16"}}};
  const WallTime installed = Install().installTime.value();
  for (const Case& c : cases) {
    // Counted from the install time and not from the previous row, so the rows may go back in
    // time.
    Clock().Set(AddSeconds(installed, c.hours * 3600));
    EXPECT_EQ(Unlock(c.mine, c.floor), c.sent) << "floor " << c.floor << " after " << c.hours << " h";
  }
  // The clock still stands at 13 hours, where floor 16 sent two events above. After the prestige
  // only the channel event without a token is left.
  ZGameDataMgr::_mineDataMgr().PrestigeMine(MineType::Gold);
  EXPECT_THAT(Unlock(MineType::Gold, 16), ElementsAre("unlockMine1_16"));
}

TEST_F(TrackingTest, TheInstallTimeIsLearnedOnceAndWithoutItNothingIsSent) {
  // Replaces the manager 50 hours later, which is far enough to pass the limits for floor 16 and
  // to make a newly learned install time differ from a stored one.
  const auto startAgain = [&] {
    TrackManager::instance()->object().Destroy();
    engine.Step();
    Clock().Advance(50 * 3600);
    Install();
  };
  // The server is out of reach only while the first manager starts. Its return doesn't help that
  // manager: the time is learned by the next one.
  sdk::Local().serverTime.reachable = false;
  Install();
  sdk::Local().serverTime.reachable = true;
  EXPECT_FALSE(Prefs().Has(kInstallKey));
  EXPECT_EQ(Unlock(MineType::Gold, 16), Events());

  startAgain();
  EXPECT_EQ(Prefs().GetString(kInstallKey), "2026-01-17 14:00:00");
  // Another 50 hours have passed, but the stored time must stay as it was.
  startAgain();
  EXPECT_EQ(Prefs().GetString(kInstallKey), "2026-01-17 14:00:00");
  EXPECT_EQ(Unlock(MineType::Gold, 16).size(), 2U);
}

TEST(ServerTime, OnlyANumberOfSecondsBecomesTheInstallTime) {
  // "1e300" does parse as a number, but it is far too large for a date and must be refused like
  // the text replies.
  for (const std::string body : {"1800000000\n", "", "<html>", "1e300"}) {
    const test::LoopbackServer server(test::LoopbackServer::Mode::Http, body);
    test::TestOptions options;
    options.settings = fmt::format(R"({{"server_time_host": "{}"}})", server.Url());
    test::TestEngine engine(options);
    engine.AddRoot().Add<TrackManager>();
    WaitForRequests();
    engine.Step();
    EXPECT_THAT(server.Requests(), ElementsAre(testing::StartsWith("GET /getservertime.php ")));
    // The reply counts seconds and FromUnixMilliseconds takes milliseconds, hence the three extra
    // zeros.
    EXPECT_EQ(Prefs().GetString(kInstallKey),
              body.starts_with("18") ? FormatLocalTime(FromUnixMilliseconds(1'800'000'000'000)) : "");
  }
}

TEST_F(TrackingTest, MilestonesAreSentOnce) {
  for (int video = 0; video < 36; ++video) AttributionMgr::TrackWatchAd();
  Events milestones = AttributionEvents();
  // Five completed videos fill positions 0 to 4, so the first milestone is at 5. Of the 42 events,
  // 36 are plain completions and 6 are milestones.
  EXPECT_EQ(milestones.at(5), "video5 video5=1");
  EXPECT_EQ(std::erase(milestones, "RewardedAdCompleted RewardedAdCompleted=1"), 36U);
  EXPECT_EQ(milestones.size(), 6U);

  for (const int level : {150, 200, 240, 250}) EventTrackCenter::TrackStageLevelPassed(level);
  EXPECT_THAT(ChannelEvents(), ElementsAre("LEVEL200", "LEVEL250"));
  AttributionMgr::TrackUnlock(MineType::Gold, 4);
  EXPECT_EQ(AttributionEvents().back(), "unlockMine1_4 unlockMine1_4=1");
}

TEST_F(TrackingTest, TheDeepLinkIsAskedUntilItAnswersAndOnEveryResume) {
  sdk::LocalChannelAttribution& service = sdk::Local().channelTracking;
  service.deepLink.reset();
  engine.AddRoot().Add<EventTrackCenter>();
  engine.Wait(25);
  // Without an answer the question is repeated, three times in 25 seconds. The empty answer set
  // next ends this: 40 more seconds bring just one further request.
  EXPECT_EQ(service.deepLinkRequests(), 3);

  service.deepLink.emplace();
  engine.Wait(40);
  EXPECT_EQ(service.deepLinkRequests(), 4);
  EXPECT_TRUE(EventTrackCenter::IsOrganic() && !EventTrackCenter::HasAd_networkData());

  (*service.deepLink)["ad_network"] = "poster";
  // The new answer is picked up because resuming asks again, although an answer had already
  // arrived.
  engine.Pause();
  engine.Resume();
  engine.Step();
  EXPECT_FALSE(EventTrackCenter::IsOrganic());
  // The network must outlast the restart, as no new EventTrackCenter is added before it is read.
  engine.Restart();
  EXPECT_EQ(EventTrackCenter::GetAdNetWork(), "poster");
  EXPECT_FALSE(EventTrackCenter::IsOrganic());
}

}  // namespace
}  // namespace lw
