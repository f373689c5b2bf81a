/*
 * Spins the prize wheel with a chosen draw and checks the price, the prize, the picture under the
 * pointer and what survives an interruption. RigDraw seeds the game's random numbers so that the
 * next draw is known, and a tap or a watched video then starts the spin. A spin bought with
 * diamonds costs 20 at once, while its prize comes when the wheel stops or is interrupted. Each
 * fixture starts with the dial open and 100 diamonds, from which the expected totals follow.
 */
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "sdk/local/stand_ins.h"
#include "support/station_fixture.h"
#include "views/dialogs/rewards/dial_view.h"
#include "views/dialogs/rewards/wheel_sectors.h"

namespace lw::test {
namespace {

// Longer than a full spin, so after this wait the wheel has stopped and paid.
constexpr double kSpinSeconds = 3.1;
constexpr int kThirtyDiamonds = 45;

class Wheel : public StationFixture {
 protected:
  Wheel() { Open(); }

  void Open() {
    SetDiamonds(100);
    Press("btnWheel");
  }
  // Tries seeds from 0 upwards until the first number of a stream is the wanted draw. The spin has
  // to take the first number after seeding, so call this directly before whatever starts it. A
  // draw that Int(1, 100) cannot yield would keep the loop from ending.
  static void RigDraw(int draw) {
    std::uint64_t seed = 0;
    while (RandomStream(seed).Int(1, 100) != draw) ++seed;
    GameRandom().Seed(seed);
  }
  void Spin(int draw) {
    RigDraw(draw);
    game.Tap("dial/btn1");
  }
  static Object& Face() { return *Views().dial->Get<DialView>()->dialImg; }

  // Judged by where the pictures stand on screen.
  static std::string PrizeAtPointer() {
    const Vec3 pointer = Face().parent()->Find("pointer")->WorldPosition();
    for (const Image* image : Face().GetAllInChildren<Image>()) {
      const Vec3 gap = pointer - image->object().WorldPosition();
      // The picture must share the pointer's column to within one unit. The sector opposite can
      // stand in that column too, so the height decides between them.
      if (std::abs(gap.x) < 1 && gap.y < 120) return image->sprite().Name();
    }
    return "nothing";
  }
  static double Spins() { return ProgressOf(AchievementType::TURNTABLE_USED); }
  // The view shows one of its two close buttons at a time, and which one is left to chance.
  void Close() { Press(game.CanTap("dial/closebutton1") ? "dial/closebutton1" : "dial/closebutton2"); }
};

TEST(WheelSectors, ShareTheDrawsByTheirOdds) {
  std::array<int, 6> draws{};
  for (int draw = 1; draw <= kHighestWheelDraw; ++draw) ++draws.at(SectorOfDraw(draw));
  // The shares add up to 99 draws. Counted from the last sector back they give 1-12, 13-42, 43-47,
  // 48-77, 78-85 and 86-99, and the draws used in the tests below fall accordingly.
  EXPECT_EQ(draws, (std::array{14, 8, 30, 5, 30, 12}));
}

TEST_F(Wheel, StopsWithThePrizeThatItPaysUnderThePointer) {
  struct Case {
    int draw;
    float angle;
    std::string picture, words;
    std::array<int, 4> gain;  // Diamonds, double boosts, fourfold boosts, chests.
  };
  const auto owned = [] { return std::array{Diamonds(), OwnedBoosts(500), OwnedBoosts(502), FreeChests()}; };
  // The draws lie at the edges of the sectors: 47 still pays 30 diamonds and 48 already pays
  // coins. Coins show no gain here because owned() does not count them; the next test measures
  // them.
  for (const Case& c : std::vector<Case>{
           {86, 0, "icon_boost2", "x2 boost", {0, 1, 0, 0}},
           {48, 120, "coins", "coins!", {0, 0, 0, 0}},
           {47, 180, "diamonds_4", "30 diamonds", {30, 0, 0, 0}},
           {42, 240, "diamonds_2", "10 diamonds", {10, 0, 0, 0}},
           {12, 300, "icon_boost4", "x4 boost", {0, 0, 1, 0}},
           {85, 60, "chest_0", "", {0, 0, 0, 1}},
       }) {
    SCOPED_TRACE(c.draw);
    SetDiamonds(20);
    Spin(c.draw);
    // Read after the tap, so the price of 20 is already gone and only the prize can make a
    // difference later.
    auto expected = owned();
    EXPECT_EQ(Diamonds(), 0);
    game.Wait(1.5);
    EXPECT_GT(Face().rotation().z, 4 * 360) << "every spin makes its full turns";
    EXPECT_LT(Face().rotation().z, 5 * 360 + c.angle);
    EXPECT_FALSE(game.CanTap("dial/btn1") || game.CanTap("dial/btn2"));
    EXPECT_EQ(owned(), expected);

    // Together with the first wait this makes 3.3 seconds, past the end of the spin. The angle
    // then no longer includes the full turns.
    game.Wait(1.8);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += c.gain[i];
    EXPECT_EQ(owned(), expected);
    EXPECT_FLOAT_EQ(Face().rotation().z, c.angle);
    EXPECT_EQ(PrizeAtPointer(), c.picture);
    EXPECT_TRUE(c.words.empty() ? game.Shows("gainChest") : game.ShowsText(c.words)) << game.Describe();
  }
  const auto won = owned();
  Restart();
  EXPECT_EQ(owned(), won);
  EXPECT_EQ(Spins(), 6);
}

TEST_F(Wheel, CoinsAreSixMinutesOfTheSlowestManagedStationTimesTheBoost) {
  const auto prize = [this] {
    Spin(60);
    const double before = Coins();
    game.Pause();  // Stops the wheel with no frame in which the mine could earn.
    const double won = Coins() - before;
    game.Resume();
    return won;
  };
  Employ(kShaft1, EManagerBufKind::UpgradeCost, 0.1F);
  Employ(kElevator, EManagerBufKind::UpgradeCost, 0.1F);
  // The warehouse has no manager yet, so the slowest station counts as zero and the prize is
  // nothing.
  EXPECT_EQ(prize(), 0);

  Employ(kWarehouse, EManagerBufKind::UpgradeCost, 0.1F);
  Boosts().RewardBoostItem(502);
  Boosts().UseBoostItem(502);
  const double rate = ZGameDataMgr::GetMinExtraction(kMine).ToDouble();
  // With a rate of zero the comparison below would hold without proving anything.
  ASSERT_GT(rate, 0);
  // Six minutes are 360 seconds, and 4 is the boost in use.
  EXPECT_NEAR(prize(), rate * 4 * 360, 0.01);
}

TEST_F(Wheel, AnInterruptedSpinPaysOnceAndIsSaved) {
  const std::vector<std::pair<std::string, std::function<void()>>> interruptions{
      {"close", [this] { Close(); }},
      {"pause and resume", [this] { game.Pause(), game.Resume(); }},
      {"pause and kill", [this] { game.Pause(), game.Kill(), Launch(); }},
      {"quit", [this] { Restart(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    Spin(kThirtyDiamonds);
    game.Wait(1);
    interrupt();
    // 100 - 20 + 30 = 110 directly after the interruption. The wait that follows would reveal a
    // second payment by the spin's own end, and the restart a prize that was not saved.
    EXPECT_EQ(Diamonds(), 110);
    game.Wait(kSpinSeconds);
    Restart();
    EXPECT_EQ(Diamonds(), 110);
    Open();
  }

  Spin(80);  // A chest, which opens a window of its own while the game quits.
  Restart();
  EXPECT_EQ(FreeChests(), 1);
}

TEST_F(Wheel, RefusesWithoutDiamondsOrAVideo) {
  // One diamond short of the price.
  SetDiamonds(19);
  Press("dial/btn1");
  EXPECT_TRUE(game.ShowsText("Not enough diamonds"));
  sdk::Local().mediation.videosAvailable = false;
  Press("dial/btn2");
  EXPECT_TRUE(game.ShowsText("No ad is ready"));
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Spins(), 0);
}

TEST_F(Wheel, AWatchedVideoBuysOneSpinAndASkippedOneNone) {
  game.Tap("dial/btn2");
  SkipAd(game);
  EXPECT_EQ(Spins(), 0);

  game.Tap("dial/btn2");
  game.Wait(1);
  // Seeded only now, because frames that run during the video could use up random numbers.
  RigDraw(kThirtyDiamonds);
  WatchAd(game);
  // The reward is reported again during the spin and once more after it. Neither may start another
  // spin: 100 + 30 = 130, with no price taken.
  RepeatAdReward();
  game.Wait(kSpinSeconds);
  RepeatAdReward();
  EXPECT_EQ(Spins(), 1);
  EXPECT_EQ(Diamonds(), 130);
}

TEST_F(Wheel, EitherCloseButtonClosesAndNeitherTouchesTheNativeAd) {
  auto& view = game.Find<DialView>();
  for (const float rate : {1.0F, 0.0F}) {
    Close();
    EXPECT_FALSE(game.Shows("dial"));
    // Set while the dial is closed, since the button is chosen at the next opening. The rates 1
    // and 0 take chance out of that choice.
    view.wrongCickRate = rate;
    Press("btnWheel");
    EXPECT_EQ(view.closebutton2->active(), rate == 1);
    EXPECT_NE(view.closebutton1->active(), view.closebutton2->active());
    EXPECT_EQ(view.closebutton1->WorldPosition(), view.closebutton2->WorldPosition());
  }
  const Object& ad = *view.object().Find("frame/body/nativeAd");
  const Object& close = *view.closebutton1;
  // The lower edge of the close button must lie above the upper edge of the ad.
  EXPECT_GT(close.WorldPosition().y - close.size().y / 2, ad.WorldPosition().y + ad.size().y / 2);
}

}  // namespace
}  // namespace lw::test
