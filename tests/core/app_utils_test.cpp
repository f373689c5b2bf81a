/*
 * Checks the helpers of `AppUtils`: texts for durations and sizes, conversions, hiding objects,
 * file hashes and quality settings. A test engine stands in for the running game and gives the
 * tests their objects and layouts.
 */
#include "core/app_utils.h"

#include <gmock/gmock.h>

#include "core/closing_animation.h"
#include "core/errors.h"
#include "engine/platform/device.h"
#include "engine/ui/layout.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using testing::ElementsAre;

class AppUtilsTest : public testing::Test {
 protected:
  test::TestEngine engine;
};

TEST_F(AppUtilsTest, ADurationShowsItsSmallerPartsOnlyWhenThereAreAny) {
  // Parts after the largest are left out when nothing remains and written in full otherwise: 3660
  // is an hour with 60 seconds over, hence 1m 0s, and 86401 a day with one second over, hence 0h
  // 0m 1s.
  const std::pair<float, std::string> cases[] = {
      {0, "0s"},     {59.9F, "59s"},         {60, "1m"},
      {61, "1m 1s"}, {3600, "1h"},           {3660, "1h 1m 0s"},
      {86400, "1d"}, {93784, "1d 2h 3m 4s"}, {86401, "1d 0h 0m 1s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(AppUtils::SecondToHMS(seconds), text);
  EXPECT_EQ(AppUtils::SecondToHours(93784), "26:3:4");
  // Halves round to the even number, 2.5 to 2 and 3.5 to 4. That needs a clock that stands still
  // between the two readings.
  EXPECT_EQ(AppUtils::GetTimeStamp(AddSeconds(Now(), -2.5)), 2);
  EXPECT_EQ(AppUtils::GetTimeStamp(AddSeconds(Now(), -3.5)), 4);
}

TEST_F(AppUtilsTest, HideLeavesAnAnimatedWindowToItsAnimation) {
  struct Fade : Component, ClosingAnimation {
    // Only notes the call, so a window that goes inactive was switched off by `AppUtils::Hide`
    // itself.
    void Hide() override { started = true; }
    bool started = false;
  };
  Object& plain = engine.AddRoot();
  Fade& fade = engine.AddRoot().Add<Fade>();
  AppUtils::Hide(plain);
  AppUtils::Hide(fade.object());
  EXPECT_FALSE(plain.active());
  EXPECT_TRUE(fade.started && fade.object().active());
}

TEST_F(AppUtilsTest, ARespawnedItemStaysOutOfItsLayoutWhenShownAgain) {
  Object& list = engine.AddRoot();
  list.Add<ColumnLayout>(LineOptions{.fit = true});
  list.AddChild("kept").Sized(10, 10);
  Object& item = list.AddChild("respawned").Sized(10, 30);
  AppUtils::RespawnLayoutItem(item);
  EXPECT_FALSE(item.active());
  item.SetActive(true);
  engine.Step();
  // The kept child's 10 alone; with the respawned item it would be 40.
  EXPECT_EQ(list.size().y, 10);
}

TEST_F(AppUtilsTest, CutsAndConvertsTexts) {
  // A size changes its unit only above 1024 of the smaller one, and whole units are shown: 1025
  // bytes are 1k.
  const std::pair<std::string, std::string> cases[] = {
      {AppUtils::NetByteSize(1024), "1024b"},
      {AppUtils::NetByteSize(1025), "1k"},
      {AppUtils::NetByteSize(1048576), "1024k"},
      {AppUtils::NetByteSize(1048577), "1m"},
      {AppUtils::Uid("a_b_c"), "c"},
      {AppUtils::Uid("abc"), "abc"},
      {AppUtils::RemoveRelativePathAndExtension("a/b/c.tar.gz"), "c"},
      {AppUtils::RemoveRelativePathAndExtension(""), ""}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THAT(AppUtils::Split<int>(" 1 ==2="), ElementsAre(1, 2));
  EXPECT_THAT(AppUtils::Split<std::string>("a=b;c,d", ",;"), ElementsAre("a=b", "c", "d"));
  EXPECT_EQ(AppUtils::Int(2.5), 2);
  EXPECT_EQ(AppUtils::Float("1.239"), 1.24F);
  EXPECT_TRUE(AppUtils::Bool("TRUE") && AppUtils::Bool(2) && !AppUtils::Bool(false));
  EXPECT_THROW((void)AppUtils::Int("3000000000"), FormatError);
  EXPECT_EQ(AppUtils::GetIntDataByKey({{"n", "x"}}, "n", 9), 9);
}

TEST_F(AppUtilsTest, HashesAFileOrSaysWhyNot) {
  ReplaceFile(DataDir() / "file", "a");
  EXPECT_EQ(AppUtils::md5file(DataDir() / "file"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_THAT([] { return AppUtils::md5file(DataDir() / "absent"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("md5file() fail, error:")));
}

TEST_F(AppUtilsTest, KeepsTheChosenQualityAndIgnoresLevelsThatDoNotExist) {
  for (const int level : {1, kQualityLevelCount, -1}) AppUtils::SetQualitySettings(level);
  EXPECT_EQ(QualityLevel(), 1);
  // Changes the level past `AppUtils`, which still remembers the chosen 1 and brings it back when
  // power saving is switched off.
  SetQualityLevel(0);
  AppUtils::SetSaveDevicePower(false);
  EXPECT_EQ(QualityLevel(), 1);
  EXPECT_EQ(TargetFrameRate(), 30);
}

}  // namespace
}  // namespace lw
