/*
 * Checks the services below the engine: the store, settings, random numbers, the clock and the
 * device. Tests that need these services make a platform first and then use the global calls,
 * which work on it. Its seed and start time are given, so the results can be repeated.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "support/test_platform.h"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The saver is made inside the block and writes to the store from its destructor, when the
// platform goes. The store must therefore outlive it. A second platform on the same folder shows
// that the value reached the disk.
TEST(Platform, RunStateMayUseTheStoreAsItDies) {
  struct Saver {
    ~Saver() {
      Prefs().SetInt("saved", 1);
      Prefs().Flush();
    }
  };
  const TemporaryFolder folder;
  {
    const Platform platform(test::PlatformOptions({}, folder.Path()));
    RunState<Saver>();
  }
  const Platform platform(test::PlatformOptions({}, folder.Path()));
  EXPECT_TRUE(Prefs().Has("saved"));
}

TEST(Settings, AnOverlayReplacesOnlyItsOwnKeys) {
  Settings settings;
  // Later overlays win key by key: "port" stays 13, while a list is replaced as a whole and not
  // joined.
  settings.Overlay(R"({"host": "a", "port": 13, "hosts": ["x", "y"], "rate": 0.5})", "first");
  settings.Overlay(R"({"host": "b", "hosts": ["z"], "on": true})", "second");
  EXPECT_EQ(settings.GetString("host"), "b");
  EXPECT_EQ(settings.GetInt("port"), 13);
  EXPECT_TRUE(settings.GetBool("on"));
  EXPECT_THAT(settings.GetStrings("hosts"), ElementsAre("z"));
  // A number with a fraction is not rounded to an integer but refused, and the message names the
  // key, as it does for a missing one.
  EXPECT_THAT([&] { return settings.GetInt("rate"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("\"rate\"")));
  EXPECT_THAT([&] { return settings.GetString("no"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("\"no\"")));
}

TEST(Settings, ErrorsNameTheFileAndNeverQuoteASecret) {
  // Empty text, no object, a string cut short, a wrong type and an unknown key. An overlay may
  // change the keys that are there, but not their type, nor add any inside an object.
  for (const char* json : {"", "[]", R"({"key": "secret)", R"({"key": 5})", R"({"new": {"a": "secret"}})"}) {
    Settings settings;
    settings.Overlay(R"({"key": "text"})", "shipped");
    EXPECT_THAT([&] { settings.Overlay(json, "own.json"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("own.json"), Not(HasSubstr("secret")))))
        << json;
  }
}

// Decoration draws from a stream of its own. With the same seed the 100 numbers must be equal
// whether or not it was used between them, and with another seed they must differ.
TEST(Random, DecorationDoesNotDisturbTheRulesAndRangesHold) {
  const auto draw = [](std::uint64_t seed, bool decorate) {
    const test::TestPlatform platform({.seed = seed});
    std::vector<int> numbers;
    while (numbers.size() < 100) {
      if (decorate) CosmeticRandom().Value();
      numbers.push_back(RandomInt(-2, 2));
      EXPECT_NEAR(RandomFloat(3, 5), 4, 1);
    }
    // The upper end is left out, so -2 to 2 gives -2, -1, 0 and 1. A range without room gives its
    // lower end.
    EXPECT_EQ(RandomInt(7, 7), 7);
    return numbers;
  };
  const auto numbers = draw(1, false);
  EXPECT_EQ(numbers, draw(1, true));
  EXPECT_NE(numbers, draw(2, false));
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-2, -1, 0, 1));
}

TEST(Clock, AnHourOfFramesIsAnHourAndTheCalendarFollows) {
  const test::TestPlatform platform({.now = "2024-12-31T22:30:00"});
  const WallTime start = Now();
  // Adds up 216,000 steps of a sixtieth, which has no exact binary value. The rounding errors must
  // not cost a second.
  for (int frame = 0; frame < 3600 * 60; ++frame) Clock().Advance(1.0 / 60);
  EXPECT_EQ(FormatLocalTime(Now()), "2024-12-31 23:30:00");
  // 2024 is a leap year and days count from 1, so its last day is 366.
  EXPECT_EQ(LocalCalendar(Now()).dayOfYear, 366);
  EXPECT_TRUE(SameLocalDay(start, Now()));
  // Half an hour after 23:30 is midnight, which already belongs to the next day.
  EXPECT_FALSE(SameLocalDay(start, AddSeconds(Now(), 1800)));
  EXPECT_EQ(UnixSeconds(ParseUtcTime("2001-09-09 01:46:40").value()), 1'000'000'000);
}

// The text must fit the pattern to the last character and name a day that exists. 2026 has no
// February 29, and hour 24 is not taken as the next day.
TEST(Clock, ReadsOnlyRealDates) {
  for (const char* text :
       {"", "2026-01-31", "2026-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
        "2026-01-01 00:00:00Z", "2026/01/01 00:00:00", "-026-01-01 00:00:00"}) {
    EXPECT_FALSE(ParseLocalTime(text)) << text;
  }
}

// Case, separator and encoding do not matter. The script decides before the region, so
// "zh-Hans-HK" is simplified, and "arn" must not pass as Arabic because it begins with "ar".
TEST(Device, ReadsLanguageTagsAndLocaleNames) {
  using enum Language;
  const std::pair<const char*, Language> kCases[] = {{"zh-CN", ChineseSimplified},
                                                     {"zh_CN.UTF-8", ChineseSimplified},
                                                     {"zh-Hans-HK", ChineseSimplified},
                                                     {"ZH-tw", ChineseTraditional},
                                                     {"zh", Chinese},
                                                     {"ar_EG", Arabic},
                                                     {"de_DE@euro", German},
                                                     {"C.UTF-8", English},
                                                     {"arn", Other}};
  for (const auto& [tag, language] : kCases) EXPECT_EQ(LanguageFromTag(tag), language) << tag;
}

// Whatever is not such an address is dropped without an error. The semicolon, which a shell would
// take as the end of a command, must arrive unchanged.
TEST(Device, OpensOnlyWebAndMailAddresses) {
  const test::TestPlatform platform;
  for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://example.org/a;b"})
    OpenUrl(url);
  EXPECT_THAT(Device().openedUrls, ElementsAre("https://example.org/a;b"));
}

}  // namespace
}  // namespace lw
