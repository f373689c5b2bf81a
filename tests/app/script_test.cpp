/*
 * Feeds script commands to `RunScript` in the test's own process and checks the JSON answers,
 * which come one to a line. `Run` hands back the last answer, and `Item` and `Count` look the
 * screen up through the `ui` command. The application lives as long as the fixture, so successive
 * `Run` calls carry on with one game.
 */
#include "app/script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/application.h"
#include "engine/platform/device.h"
#include "support/pixels.h"
#include "support/showcase.h"
#include "support/test_platform.h"

namespace lw {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class ScriptTest : public testing::Test {
 protected:
  // The answer to the last command; all before it must succeed.
  json Run(const std::string& commands) {
    std::istringstream in(commands);
    std::stringstream out;
    const bool allOk = RunScript(application_, in, out);
    json answer{{"ok", true}};
    // Each answer is parsed in the loop's last step and checked only when another line follows, so
    // the final one may be a failure. With no output at all the initial ok stands.
    for (std::string line; std::getline(out, line); answer = json::parse(line))
      EXPECT_EQ(answer["ok"], true) << answer;
    EXPECT_EQ(answer["ok"], allOk);
    return answer;
  }

  json Item(const std::string& path) {
    json answer = Run("ui");
    for (const json& item : answer["items"]) {
      if (item["path"] == "Showcase/" + path) return item;
    }
    return nullptr;
  }

  std::string Count() { return Item("btnCount/label")["text"]; }

  // Comes before `application_`, which is built on its path and has to be destroyed before the
  // folder is.
  TemporaryFolder folder_;
  Application application_{test::PlatformOptions({}, folder_.Path()), test::RegisterShowcase, "Launch"};
};

TEST_F(ScriptTest, SetsAndGetsEveryTypeWithoutFlushing) {
  // After `string` and one space the rest of the line is the value, so the second space and the #
  // stay and only the carriage return goes; after a number, # starts a comment. A byte that is not
  // UTF-8 becomes U+FFFD.
  const std::pair<std::string, json> kCases[] = {
      {"set k int -5 # a comment", -5},      {"set k float 0.1", 0.1},
      {"set k string  a # b \r", " a # b "}, {"set k string", ""},
      {"set k string \"矿\"\\", "\"矿\"\\"}, {"set k string \xff", "\uFFFD"}};
  EXPECT_EQ(Run("\n # nothing\nget k"), json({{"ok", true}, {"value", nullptr}}));
  for (const auto& [command, value] : kCases) EXPECT_EQ(Run(command + "\nget k")["value"], value) << command;
  EXPECT_EQ(Prefs().FlushCount(), 0);
}

TEST_F(ScriptTest, ABadCommandSaysWhyAndChangesNothing) {
  EXPECT_THAT(Run("wait 1")["error"].get<std::string>(), HasSubstr("not started"));
  Run("start");
  const WallTime start = Now();
  // 2147483648 is one more than an int holds, and 1e99 is too large for a float. Count fails
  // because a path needs whole names: btnCount does not match.
  const std::pair<const char*, const char*> kCases[] = {{"jump", "\"jump\""},
                                                        {"start", "already"},
                                                        {"set k", "type is missing"},
                                                        {"set k bool 1", "\"bool\""},
                                                        {"set k int 1.5", "\"1.5\""},
                                                        {"set k int 2147483648", "32-bit"},
                                                        {"set k int +-1", "\"+-1\""},
                                                        {"set k int 1 2", "unexpected \"2\""},
                                                        {"set k float 1e99", "\"1e99\""},
                                                        {"wait -1", "negative"},
                                                        {"wait nan", "\"nan\""},
                                                        {"clock 1 h", "\"h\""},
                                                        {"tap 360", "Y is missing"},
                                                        {"tap Count", "not on screen"},
                                                        {"tap latin", "does not take a tap"},
                                                        {"tap row20", "not on screen"},
                                                        {"drag 1 2 3", "Y is missing"},
                                                        {"shot /absent/x.png", "/absent/x.png"}};
  for (const auto& [command, reason] : kCases)
    EXPECT_THAT(Run(command).value("error", ""), HasSubstr(reason)) << command;
  EXPECT_FALSE(Prefs().Has("k"));
  EXPECT_EQ(Now(), start);
}

TEST_F(ScriptTest, AStartThatNeverGetsBeyondTheLaunchFails) {
  // An empty Launch scene never leads on to the next one, and `start` has to give up rather than
  // wait forever.
  application_.engine().stage().RegisterScene("Launch", [](Scene&) {});
  EXPECT_THAT(Run("start").value("error", ""), HasSubstr("did not come up"));
}

TEST_F(ScriptTest, ListsTapsAndDragsInCoordinatesFromTheTopLeft) {
  Run("start");
  // The tap point is the middle of the rect: 80 + 560 / 2 = 360 and 832 + 80 / 2 = 872.
  EXPECT_EQ(Item("list/content/row1"),
            json::parse(
                R"({"path": "Showcase/list/content/row1", "rect": [80, 832, 560, 80], "tap": [360, 872]})"));
  EXPECT_FALSE(Item("chinese").contains("tap"));

  // Five taps, of which four count: 408 is 1280 - 872, where row1 would be if Y ran up from the
  // bottom.
  Run("tap 360 872\ntap 360 408\ntap btnCount\ntap btnCount/label\ntap content/row2");
  EXPECT_EQ(Count(), "Taps: 4");

  // Pulls the list up by 250, which takes row1 out of view and must not count as a tap.
  Run("drag 360 1150 360 900");
  EXPECT_EQ(Item("list/content/row1"), nullptr);
  EXPECT_EQ(Count(), "Taps: 4");
}

TEST_F(ScriptTest, TimeMovesOnlyAsCommanded) {
  Run("start");
  const WallTime start = Now();
  const auto framesOf = [&](const std::string& commands) {
    const auto before = application_.engine().stage().time().frame;
    Run(commands);
    return application_.engine().stage().time().frame - before;
  };
  EXPECT_EQ(framesOf("wait 2"), 120);
  SetTargetFrameRate(30);
  EXPECT_EQ(framesOf("wait 1"), 30);
  EXPECT_EQ(framesOf("ui\nwait 0\nclock -100\npause\nwait 7\nresume"), 0);
  // The clock command and a paused wait move the time without a frame, so the sum is -90 seconds.
  EXPECT_NEAR(SecondsBetween(start, Now()), 2 + 1 - 100 + 7, 1e-4);
}

TEST_F(ScriptTest, APauseSavesAndTakesNoTaps) {
  EXPECT_THAT(Run("start\ntap btnCount\npause\ntap btnCount").value("error", ""), HasSubstr("paused"));
  // The save is read while the application still runs, so the 1 was written by the pause and not
  // by a quit.
  EXPECT_EQ(Preferences(folder_.Path() / "save.db").GetInt("taps"), 1);
  Run("resume\ntap btnCount");
  EXPECT_EQ(Count(), "Taps: 2");
}

TEST_F(ScriptTest, AShotShowsTheTextsAndAFigureThatMoves) {
  const auto file = folder_.Path() / "a shot.png";
  Run("start\nshot " + file.string());
  const Bitmap first = LoadPng(file).value();
  ASSERT_EQ(Vec2(first.width, first.height), kScreenSize);
  // A band of 50 pixels around each text has to hold over 500 white ones.
  for (const float y : {1200.0F, 1080.0F, 1010.0F}) {
    EXPECT_GT(test::Count(first, test::kWhite, {{0, y - 25}, {720, y + 25}}), 500) << "the text at y " << y;
  }
  Run("wait 1\nshot " + file.string());
  EXPECT_FALSE(LoadPng(file).value().pixels == first.pixels);
}

}  // namespace
}  // namespace lw
