/*
 * Runs an Application over a temporary folder and turns names into taps, scrolling and readings.
 * Each look asks Screen afresh, so answers hold only until the next frame. Waiting either checks
 * after every frame or, where the condition has to look at the screen, at wider intervals. Leaving
 * and returning replace the Application while the folder stays, which is how saved state carries
 * over. Requests that cannot be met end in Fail, which throws with a description of the screen.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_area.h"

namespace lw::test {
namespace {

// Looking at the screen costs far more than a frame.
constexpr double kGlanceInterval = 0.1;
constexpr double kWheelSettling = 0.25;
constexpr int kMostWheelTurns = 200;

// Compares from the last part of the name upwards. For "shopDialog/btnBuy" the object itself must
// be btnBuy; then its parents are climbed, passing over those with other names, until one is
// shopDialog. Running out of parents first means no match.
bool Matches(const Object* object, std::string_view name) {
  for (bool last = true; object; object = object->parent(), last = false) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
    const std::size_t slash = name.rfind('/');
    if (object->name() == name.substr(slash + 1)) {
      if (slash == std::string_view::npos) return true;
      name = name.substr(0, slash);
    } else if (last) {
      return false;
    }
  }
  return false;
}

bool IsWithin(const Object* object, std::string_view name) {
  return object && (Matches(object, name) || IsWithin(object->parent(), name));
}

// Searches depth first, parents before children, and leaves out inactive children with everything
// below them.
Object* FindActive(Object& object, std::string_view name) {
  if (Matches(&object, name)) return &object;
  for (const auto& child : object.children()) {
    if (Object* found = child->active() ? FindActive(*child, name) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

GameDriver::GameDriver(GameOptions options) : options_(std::move(options)) {
  Open(ParseLocalTime(options_.now).value());
}

// An exception that left a destructor would end the whole test program; here it becomes a failure
// of this test.
GameDriver::~GameDriver() { EXPECT_NO_THROW(if (application_) Quit()); }

void GameDriver::Open(WallTime now) {
  Platform::Options platform = PlatformOptions(
      {.language = options_.language, .settings = options_.settings, .seed = options_.seed}, folder_.Path());
  platform.now = now;
  // emplace destroys the old Application before it builds the new one, so the two never have the
  // folder open together.
  application_.emplace(platform, options_.registerScenes, options_.scene);
}

// After a proper Quit nothing is left to lose, so the rest is the same as after a kill.
void GameDriver::Reopen(double secondsAway) {
  Quit();
  Kill(secondsAway);
}

void GameDriver::Restart(double secondsAway) {
  Reopen(secondsAway);
  Start();
}

// Now() is read while the old application still exists; the new one begins at that time plus the
// time away.
void GameDriver::Kill(double secondsAway) { Open(AddSeconds(Now(), secondsAway)); }

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is asked before the first frame, so one that already holds costs no time, and a
  // timeout of 0 asks just once.
  for (double waited = 0; !condition(); waited += Player().Step()) {
    if (waited >= timeout) return false;
  }
  return true;
}

// Gives no sign of a timeout, so callers must check again what they waited for.
void GameDriver::Await(const std::function<bool()>& condition, double timeout) {
  for (double waited = 0; waited < timeout && !condition(); waited += kGlanceInterval) Wait(kGlanceInterval);
}

void GameDriver::WaitFor(std::string_view name, double timeout) {
  Await([&] { return Shows(name); }, timeout);
  if (!Shows(name)) Fail(fmt::format("\"{}\" did not show within {} s", name, timeout));
}

// The member hides the free function of the same name, hence the qualification.
void GameDriver::Clock(double seconds) { lw::Clock().Advance(seconds); }

std::optional<Vec2> GameDriver::TapPoint(std::string_view name) {
  // Passes over matches that take no tap, so a covered object does not hide a later one that can
  // be tapped.
  for (const ScreenItem& item : Screen()) {
    if (item.tap && Matches(item.object.get(), name)) return item.tap;
  }
  return std::nullopt;
}

void GameDriver::Tap(std::string_view name) {
  const auto point = TapPoint(name);
  if (!point)
    Fail(fmt::format("\"{}\" {}", name, Shows(name) ? "does not take a tap now" : "is not on screen"));
  Tap(*point);
}

void GameDriver::TapWhenReady(std::string_view name, double timeout) {
  Await([&] { return CanTap(name); }, timeout);
  Tap(name);
}

void GameDriver::ScrollTo(std::string_view name) {
  for (int turn = 0; turn < kMostWheelTurns; ++turn) {
    if (CanTap(name)) return;
    // Searches the stage and not the screen, because an object scrolled out of sight is not among
    // the screen's items.
    const Object* target = FindActive(stage().root(), name);
    const ScrollArea* area = target ? target->GetInParents<ScrollArea>() : nullptr;
    if (!area) Fail(fmt::format("\"{}\" is in no scroll area", name));

    const Vec2 middle = ScreenRectOf(area->object()).Center();
    const Vec2 away = ScreenRectOf(*target).Center() - middle;
    const bool vertical = area->AcceptsDrag({0, 1});
    // With y up, a target above the middle needs a turn of 1 and one below it -1. In a sideways
    // area a target to the left needs 1 and one to the right -1.
    Player().Wheel(middle, (vertical ? away.y > 0 : away.x < 0) ? 1 : -1);
    // Lets the area come to rest before the next look, so that a tap point is not taken in
    // mid-movement.
    Wait(kWheelSettling);
  }
  Fail(fmt::format("scrolling did not bring \"{}\" within reach", name));
}

bool GameDriver::CanTap(std::string_view name) { return TapPoint(name).has_value(); }

bool GameDriver::Shows(std::string_view name) {
  return std::ranges::any_of(Screen(),
                             [&](const ScreenItem& item) { return IsWithin(item.object.get(), name); });
}

bool GameDriver::ShowsText(std::string_view words) {
  return std::ranges::any_of(
      Screen(), [&](const ScreenItem& item) { return item.text.find(words) != std::string::npos; });
}

std::string GameDriver::TextOf(std::string_view name) {
  for (const ScreenItem& item : Screen()) {
    if (!item.text.empty() && IsWithin(item.object.get(), name)) return item.text;
  }
  // Tells an object that shows no text, which gives an empty string, from one that is not there,
  // which throws.
  if (!Shows(name)) Fail(fmt::format("\"{}\" is not on screen", name));
  return {};
}

std::string GameDriver::Describe() {
  std::string taps;
  std::string texts;
  for (const ScreenItem& item : Screen()) {
    if (item.tap) taps += fmt::format("  {}\n", item.path);
    if (!item.text.empty()) texts += fmt::format("  {}: {}\n", item.path, item.text);
  }
  return fmt::format("In the scene {} these can be tapped:\n{}and these read:\n{}", stage().sceneName(), taps,
                     texts);
}

void GameDriver::Fail(const std::string& reason) { throw std::runtime_error(reason + ". " + Describe()); }

}  // namespace lw::test
