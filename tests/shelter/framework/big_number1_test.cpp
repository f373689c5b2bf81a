/*
 * Checks amounts kept as a number and a unit, where each unit is worth a thousand of the one
 * below, and the counter that shows them. The first tests cover balancing, arithmetic and
 * comparison. The rest set targets on a FlickerCounter and step frame by frame, reading the label
 * to see how the shown amount moves towards the target.
 */
#include "shelter/framework/big_number1.h"

#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "shelter/framework/flicker_counter.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

MATCHER_P2(IsAmount, number, units, "") { return std::abs(arg.number - number) < 1e-9 && arg.units == units; }

TEST(BigNumber1, BalancesAndCalculates) {
  EXPECT_THAT(BigNumber1(1000, 0), IsAmount(1, 1));
  // Exactly 1 and not 1.000999: a whole number loses its remainder as it moves up the units.
  EXPECT_THAT(BigNumber1(1'000'999), IsAmount(1, 2));
  EXPECT_THAT(BigNumber1(999, 1).Add(BigNumber1(1, 1)), IsAmount(1, 2));
  // 5 is 0.000005 of unit 2. In the next line the plain 500 counts as unit 0, which is half of
  // unit 1.
  EXPECT_THAT(BigNumber1(5, 0).Add(BigNumber1(2, 2)), IsAmount(2.000005, 2));
  EXPECT_THAT(BigNumber1(1, 1).Add(500.0), IsAmount(1.5, 1));
  EXPECT_THAT(BigNumber1(1, 2).Minus(BigNumber1(1, 1)), IsAmount(999, 1));
  // A result below zero becomes zero. A subtrahend of a much higher unit instead leaves the amount
  // unchanged and logs an error, as the 2 minus 1 of unit 9 below shows.
  EXPECT_THAT(BigNumber1(5, 0).Minus(BigNumber1(6, 0)), IsAmount(0, 0));
  EXPECT_THAT(BigNumber1(5, 8).Minus(BigNumber1(1, 1)), IsAmount(5, 8));
  EXPECT_THAT(BigNumber1(2, 2).Minus(BigNumber1(1, 9)), IsAmount(2, 2));
  EXPECT_TRUE(RecentLogContains("Minus Error"));
  EXPECT_DOUBLE_EQ(BigNumber1(3, 2).Division(BigNumber1(6, 1)), 500);
  // Unlike BigNumber1, this type may go negative.
  EXPECT_THAT(StructBigNumber(3) - StructBigNumber(10), IsAmount(-7, 0));
}

TEST(BigNumber1, ComparesWithinAHundredth) {
  const BigNumber1 thousand(1, 1);
  const BigNumber1 nearly(999.995, 0);
  // 1000 and 999.995 differ by 0.005, which counts as equal, so both comparisons hold. Don't use
  // them to sort.
  EXPECT_TRUE(thousand > nearly && thousand < nearly);
  EXPECT_TRUE(thousand.IsBiggerAndNotEquals(nearly));
  EXPECT_FALSE(thousand.IsBiggerAndNotEquals(thousand));
  EXPECT_FALSE(thousand >= BigNumber1(1, 3));
}

struct CounterTest : testing::Test, test::TestShelter {
  Object& StartWithLabel() {
    Start();
    return AddRoot();
  }

  // Members are initialised in this order, so the game is started before the components are added.
  // Keep label first.
  Object& label = StartWithLabel();
  Text& text = label.Add<Text>();
  FlickerCounter& counter = label.Add<FlickerCounter>();
};

TEST_F(CounterTest, AnAmountShowsThreeDigitsAndItsSuffix) {
  // Digits are cut, not rounded: 999.9999 stays "999K" and doesn't become "1000K" or "1M".
  const std::pair<BigNumber1, std::string_view> cases[] = {{{999, 0}, "999"},    {{1.2345, 1}, "1.23K"},
                                                           {{12.5, 2}, "12.5M"}, {{123.4, 1}, "123K"},
                                                           {{100, 1}, "100K"},   {{999.9999, 1}, "999K"}};
  for (const auto& [amount, shown] : cases) EXPECT_EQ(amount.ToString(), shown);
  EXPECT_EQ(BigNumber1(12, 1).ToInternationalizationString(), "12.0K");
}

TEST_F(CounterTest, SmallChangesCountOneAFrameInEitherDirection) {
  counter.SetNumber({5, 0});
  std::string shown = text.text();
  for (const double target : {8, 6}) {
    counter.SetNumber({target, 0});
    for (int frame = 0; frame < 4; ++frame) {
      Step();
      shown += text.text();
    }
  }
  // First 5 at once, then 6 7 8 8 on the way up and 7 6 6 6 on the way down.
  EXPECT_EQ(shown, "567887666");
}

TEST_F(CounterTest, LargeChangesRollForFifteenFrames) {
  counter.SetNumber({0, 0});
  for (const auto& [target, shown] :
       {std::pair(BigNumber1(1, 2), "1M"), std::pair(BigNumber1(20, 0), "20")}) {
    counter.SetNumber(target);
    Step(7);
    // After 7 of 15 frames the roll up to 1M stands near 467K, and the roll down to 20 near 533K.
    EXPECT_THAT(text.text(), testing::MatchesRegex("[45]..K"));
    Step(8);
    EXPECT_EQ(text.text(), shown);
  }
}

TEST_F(CounterTest, ARollThatIsHiddenEndsOnItsTarget) {
  counter.SetNumber({0, 0});
  counter.SetNumber({500, 0});
  Step(3);
  // Hiding the label cuts the roll short, and no further frame is stepped before the target must
  // show.
  label.SetActive(false).SetActive(true);
  EXPECT_EQ(text.text(), "500");
}

TEST_F(CounterTest, AShakeShowsTheCounterForAWhile) {
  auto& group = label.Add<CanvasGroup>();
  group.alpha = 0;
  counter.fadeCanvas = group;
  counter.shakeAnimation = [](Object& object) { return tween::Shake(object, 0.3F, 4); };
  counter.ShakeText();
  Step(2);
  // Comes while the first fade is still running, which must jump to its end and not leave the
  // counter half visible.
  counter.ShakeText();
  EXPECT_EQ(group.alpha, 1) << "the running fade is completed";
  Wait(2.9F);
  EXPECT_EQ(group.alpha, 1);
  Wait(2);
  EXPECT_EQ(group.alpha, 0);
}

}  // namespace
}  // namespace lw::shelter
