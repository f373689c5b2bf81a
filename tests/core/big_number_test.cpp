/*
 * Checks amounts kept as a number and a unit, where each unit is a thousand times the one before
 * and unit 1 counts ones. The save form writes both as `number===units`, and `ExpectAll` compares
 * results through it, so a right amount in the wrong unit fails as well. The test platform
 * provides the preferences and the log that some tests read.
 */
#include "core/big_number.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/errors.h"
#include "core/text_utils.h"
#include "support/test_platform.h"

namespace lw {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

class BigNumberTest : public testing::Test {
 protected:
  test::TestPlatform platform;
};

void ExpectAll(std::initializer_list<std::pair<BigNumber, std::string>> cases) {
  for (const auto& [amount, saved] : cases) EXPECT_EQ(amount.ToSaveString(), saved);
}

TEST_F(BigNumberTest, Normalises) {
  // Numbers move up a unit at 1000 and down below 1, but no lower than unit 1, so 0.5 may stay
  // there. Zero goes to unit 1, and so does a negative amount: -2 in unit 3 is -2 * 1000 * 1000.
  ExpectAll({{{1000, 1}, "1===2"},
             {{0.5, 3}, "500===2"},
             {{0.0005, 2}, "0.5===1"},
             {{7, 0}, "7===1"},
             {{0, 9}, "0===1"},
             {{-2, 3}, "-2000000===1"},
             {BigNumber(1'234'567'890'123), "1.234567890123===5"},
             {BigNumber().SetIntegerNumber({7.9, 3}), "7===3"}});
}

TEST_F(BigNumberTest, AddsAndMultipliesAcrossUnitSteps) {
  BigNumber tiny(3, 2);
  tiny.MultiplyChange(0.0001);
  // 7 in unit 1 is 7 / 1000 / 1000 of unit 3, which gives 5.000007. The product 500 * 4e15 is
  // 2e18, or 2 * 1000^6, and so lands in unit 7.
  ExpectAll({{BigNumber(5, 3).Add({7, 1}), "5.000007===3"},
             {BigNumber(7, 1).Add({5, 3}), "5.000007===3"},
             {BigNumber(600, 2).AddNoChange({500, 2}), "1.1===3"},
             {BigNumber(5, 2).Add(250.0), "5.25===2"},
             {BigNumber(5, 90).Add({7, 1}), "5===90"},
             {BigNumber(3, 2).Multiply(2500), "7.5===3"},
             {BigNumber(500, 1).Multiply(4e15), "2===7"},
             {BigNumber(3, 2).Multiply(0.0001), "0.3===1"},
             {BigNumber(3, 2).Multiply(0), "0===1"},
             {tiny, "0.3===1"}});
}

TEST_F(BigNumberTest, SubtractionStopsAtZeroAndRefusesALargerUnit) {
  ExpectAll({{BigNumber(1, 2).Minus({1, 1}), "999===1"},
             {BigNumber(5, 2).Minus({6, 2}), "0===1"},
             {BigNumber("1500===1").Minus({1.25, 2}), "250===1"},
             {BigNumber(5, 7).Minus({900, 2}), "4.9999999999991===7"},
             {BigNumber(5, 2).MinusNoChange({1, 3}), "5===2"}});
  // Six units apart, the smaller amount has to leave no trace, while five units apart 900 still
  // takes 9e-13 off the 5 above.
  EXPECT_EQ(BigNumber(1, 8).Minus({999, 2}), BigNumber(1, 8));
  EXPECT_TRUE(RecentLogContains("MinusNoChange Error"));
}

TEST_F(BigNumberTest, ComparesWithAToleranceOnlyWithinOneUnitStep) {
  struct Case {
    BigNumber a, b;
    bool atLeastAbout, strictly;
  };
  // The tolerance lies between 0.005, which passes, and 0.02, which does not. 999.995 against 1000
  // is as close as the first case, but 1000 crosses into unit 2, so it gets none.
  for (const Case& c :
       {Case{{5.005, 1}, {5.01, 1}, true, false}, Case{{5, 4}, {5.02, 4}, false, false},
        Case{{1, 3}, {999, 2}, true, true}, Case{{999.995, 1}, {1000, 1}, false, false},
        Case{BigNumber("1500===1"), {1.2, 2}, true, true}, Case{{1, 1}, BigNumber("0===5"), true, true}}) {
    SCOPED_TRACE(c.a.ToSaveString());
    EXPECT_EQ(c.a.IsBiggerThan(c.b), c.atLeastAbout);
    EXPECT_EQ(c.a.IsBiggerAndNotEquals(c.b), c.strictly);
  }
  EXPECT_TRUE(BigNumber(5.1, 2).Equals({5.9, 2}));
  EXPECT_FALSE(BigNumber(5.1, 2).Equals({5.1, 3}));
  ExpectAll({{BigNumber::Min({{3, 2}, {1, 2}, {2, 2}}), "1===2"},
             {BigNumber::Max({{999, 1}, {1, 3}, {2, 2}}), "1===3"},
             {BigNumber::Min(std::vector<BigNumber>()), "0===1"}});
}

TEST_F(BigNumberTest, GivesFillStepsAndShares) {
  const BigNumber capacity(100, 2);
  const std::pair<double, float> steps[] = {{0, 0},     {30, 0.25}, {35, 0.5},   {60, 0.5},   {70, 0.75},
                                            {85, 0.75}, {90, 1},    {0.5, 0.25}, {5000, 0.25}};
  for (const auto& [content, step] : steps) EXPECT_EQ(capacity.Percent({content, 2}), step) << content;

  const BigNumber target(10, 4);
  EXPECT_EQ(target.Amount({5, 1}), 0);
  EXPECT_FLOAT_EQ(target.Amount({5, 3}), 0.0005F);
  EXPECT_FLOAT_EQ(target.Amount({5, 2}), 5e-7F);
  EXPECT_EQ(target.Amount({15, 4}), 1.5);
  EXPECT_EQ(target.Amount({15, 5}), 1);
  // With a target of zero there is nothing to divide by: the result is 0 for nothing and 1 for 5.
  EXPECT_EQ(BigNumber().Amount({}), 0);
  EXPECT_EQ(BigNumber().Amount({5, 1}), 1);
}

TEST_F(BigNumberTest, ShowsDecimalHalvesRoundedAwayFromZero) {
  // 9.995 and 1.005 lie slightly below their decimal form in binary, so the rounding has to go by
  // the decimal digits. The letters start with aa at unit 6 and the first one changes every 26
  // units: 6 + 4 * 26 = 110 is ea, and the next unit has no suffix.
  const std::pair<BigNumber, std::string> cases[] = {
      {{0, 1}, "0.00"},     {{1.5, 1}, "1.50"},     {{9.995, 1}, "10.00"},        {{0.125, 1}, "0.13"},
      {{0.005, 1}, "0.01"}, {{0.0004, 1}, "0.00"},  {{12.345, 3}, "12.3M"},       {{12.25, 4}, "12.3B"},
      {{122.5, 5}, "123T"}, {{999.7, 2}, "1,000K"}, {{1.005, 6}, "1.01aa"},       {{1, 110}, "1.00ea"},
      {{1, 111}, "1.00"},   {{-0.001, 1}, "0.00"},  {{-1234.565, 1}, "-1,234.57"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(amount.ToString(), text);
  EXPECT_EQ(BigNumber("1234567===1").ToString2(), "1,234,567");
  EXPECT_EQ(BigNumber(123.456, 2).ToString2(), "123.46K");
}

TEST_F(BigNumberTest, ReadsTheSaveFormAsWrittenAndRejectsDamage) {
  // Text with a unit keeps its number as written, even 1500 in unit 1; a bare number is
  // normalised.
  ExpectAll({{BigNumber("1500===1"), "1500===1"},
             {BigNumber("0===0"), "0===0"},
             {BigNumber("4200"), "4.2===2"},
             {BigNumber(" +1,234.5e-7 === 2 "), "0.00012345===2"},
             {BigNumber("1E-05===1"), "1E-05===1"}});
  for (const char* text : {"", "abc", "1===2===3", "1===", "1===2.5", "1.5,0", "inf===1", "NaN===1",
                           "Infinity", "1e999===1", "1===2147483647", "1===-2147483648", "1===99999999999"}) {
    EXPECT_THROW(BigNumber{text}, FormatError) << text;
  }
}

TEST_F(BigNumberTest, NoOperationEndsOnAValueThatIsNotFinite) {
  for (const double bad : {kInfinity, -kInfinity, kNotANumber}) {
    for (const BigNumber& result :
         {BigNumber(bad), BigNumber(5, 3).Multiply(bad), BigNumber().Multiply(bad)}) {
      EXPECT_TRUE(std::isfinite(result.number)) << bad;
    }
    BigNumber wallet(5, 3);
    wallet.Add(bad).MultiplyChange(bad);
    EXPECT_EQ(wallet, BigNumber(5, 3));
  }
  // A negative amount is written out in unit 1, and from the top unit that could run past the
  // largest double.
  EXPECT_TRUE(std::isfinite(BigNumber(-1, BigNumber::kMaxUnits).number));
  EXPECT_EQ(BigNumber(999, std::numeric_limits<int>::max()).Multiply(1e300).units, BigNumber::kMaxUnits);
}

TEST_F(BigNumberTest, SaveReachesTheDiskButNeverWithDamage) {
  BigNumber coins(1.0 / 3, 3);
  coins.Save("coins");
  // Writes the field directly, past the checks in the constructors and operations; `Save` must
  // then keep the earlier value.
  coins.number = kNotANumber;
  coins.Save("coins");
  platform.Restart();
  EXPECT_EQ(Prefs().GetString("coins"), "333.333333333333===2");
}

}  // namespace
}  // namespace lw
