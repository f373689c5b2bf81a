/*
 * Plays a game by chance and checks its health after every action. Play draws an action with Act
 * and then calls Look, which takes the new screen and runs the checks; GoHome taps its way out
 * with the same Look between steps. Targets are picked from the screen of the last Look, and the
 * pointers to them hold only until the next. All choices come from random_, so a seed repeats a
 * play as long as the game behaves the same.
 */
#include "play/robustness/random_player.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/render/draw_list.h"
#include "play/robustness/health.h"

namespace lw::test {
namespace {

constexpr double kAnimationSeconds = 0.5;
// Enough for a free chest to arrive.
constexpr double kLongWaitSeconds = 185;
constexpr std::size_t kRememberedActions = 15;
// Enough for the whole tutorial.
constexpr int kMostStepsHome = 400;

// The rows of a list count as one thing.
std::string KindOf(const ScreenItem& item) {
  std::string kind = item.path;
  // "list/row12/buy" and "list/row3/buy" both become "list/row/buy", so a long list does not draw
  // most of the taps.
  std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
  return kind;
}

bool IsWayOut(const ScreenItem& item) {
  return item.tap && item.object->name().find("Close") != std::string::npos;
}

}  // namespace

RandomPlayer::RandomPlayer(const Subject& subject, GameDriver& game, std::uint64_t seed)
    : subject_(subject), game_(game), random_(seed) {}

// Looks once before the work, because the first pick needs a screen and a game that is already
// broken should fail before any action. A failure is thrown again with the latest actions added.
template <class Work>
void RandomPlayer::Explained(Work work) {
  try {
    Look();
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("{}\nat action {}, after:\n  {}", error.what(), actions_, fmt::join(recent_, "\n  ")));
  }
}

void RandomPlayer::Play(int actions) {
  Explained([&] {
    // actions_ runs on from one call to the next, so the number in a failure counts from the
    // player's beginning.
    for (const int end = actions_ + actions; actions_ < end; ++actions_) {
      Act();
      Look();
      for (const auto& [window, open] : subject_.windows()) visits_[window] += open;
    }
  });
}

void RandomPlayer::GoHome() {
  Explained([&] {
    for (int step = 0; !subject_.isHome(game_); ++step) {
      if (step == kMostStepsHome) throw std::runtime_error("There is no way out. " + game_.Describe());
      // Without a close button this may be any target, and with nothing to tap the step only
      // waits.
      if (const ScreenItem* target = PickWayOut()) Tap(*target);
      game_.Wait(kAnimationSeconds);
      Look();
    }
  });
}

void RandomPlayer::Act() {
  using Self = RandomPlayer;
  // In thousandths.
  static constexpr std::pair<int, void (Self::*)()> kActions[] = {
      {630, &Self::TapSomething},  {70, &Self::TapTwice},      {80, &Self::TapAnywhere},
      {70, &Self::Drag},           {50, &Self::TurnWheel},     {60, &Self::Wait},
      {20, &Self::MoveClock},      {5, &Self::Restart},        {3, &Self::Kill},
      {2, &Self::KillWhileSaving}, {10, &Self::PauseAndResume}};
  // The shares add up to 1000, so every roll from 0 to 999 finds an action. A roll of 650 is 20
  // after the first share and below 0 after the second, which means TapTwice. A changed share has
  // to be made up for elsewhere.
  int roll = random_.Int(0, 1000);
  for (const auto& [share, action] : kActions) {
    if ((roll -= share) < 0) return (this->*action)();
  }
}

void RandomPlayer::Look() {
  screen_ = game_.Screen();
  CheckScreen(screen_);
  CheckAmounts(subject_.amounts());
  // Drawing is tried only in some launches, and then in a quarter of the looks. It comes before
  // CheckLog, so that errors it logs are noticed.
  if (draws_ && OneIn(4)) {
    Composition composition;
    DrawList list;
    list.Clear();
    composition.Compose(game_.stage().root());
    composition.Draw(list);
  }
  CheckLog(excused_);
}

// Half of the time the next action falls into the animation that this one starts.
void RandomPlayer::TapSomething() {
  const ScreenItem* target = OneIn(6) ? PickWayOut() : PickTarget();
  if (target) Tap(*target);
  if (!target || OneIn(2)) game_.Wait(kAnimationSeconds);
}

void RandomPlayer::TapTwice() {
  const ScreenItem* target = PickTarget();
  if (!target) return TapAnywhere();
  Tap(*target);
  if (OneIn(2)) game_.Wait(random_.Float(0, kAnimationSeconds));
  Note("and again");
  // Taps the same place without a new look, so the target may be gone or covered by now.
  game_.Tap(*target->tap);
}

void RandomPlayer::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {} {}", point.x, point.y));
  game_.Tap(point);
}

// Some things are carried by a drag, so one may start and end on them.
void RandomPlayer::Drag() {
  const auto end = [this] {
    const ScreenItem* target = OneIn(2) ? PickTarget() : nullptr;
    return target ? *target->tap : AnyPoint();
  };
  const Vec2 from = end();
  const Vec2 to = end();
  Note(fmt::format("drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
  game_.Drag(from, to);
}

void RandomPlayer::TurnWheel() {
  const Vec2 point = AnyPoint();
  const int notches = random_.Int(-8, 9);
  Note(fmt::format("turn the wheel by {} at {} {}", notches, point.x, point.y));
  // Goes straight to the input, so a step is needed for the game to take it in.
  Input::Current().Wheel(point, static_cast<float>(notches));
  game_.Step();
}

void RandomPlayer::Wait() {
  const double seconds = OneIn(40) ? kLongWaitSeconds : random_.Float(0, OneIn(12) ? 20 : 2);
  Note(fmt::format("wait {:.2f} s", seconds));
  game_.Wait(seconds);
}

void RandomPlayer::PauseAndResume() {
  const double seconds = AnyTimeAway();
  Note(fmt::format("pause for {:.0f} s", seconds));
  game_.Pause();
  game_.Clock(seconds);
  // One time in eight the game never resumes, but is quit or killed out of the pause.
  if (OneIn(8)) return OneIn(2) ? Restart() : Kill();
  game_.Resume();
  game_.Step();
}

void RandomPlayer::MoveClock() {
  const double seconds = AnyTimeAway();
  Note(fmt::format("move the clock by {:.0f} s", seconds));
  game_.Clock(seconds);
}

void RandomPlayer::Restart() {
  Note("quit");
  // Counted before the quit, which saves everything. Kill makes no such comparison, as progress
  // since the last save may be lost there.
  const Amounts before = subject_.amounts();
  game_.Quit();
  Relaunch();
  CheckNothingLost(before, subject_.amounts());
}

void RandomPlayer::Kill() {
  Note("kill");
  Relaunch();
}

// Files are saved one by one and the store last, so such a kill leaves some of them a save behind.
void RandomPlayer::KillWhileSaving() {
  Note("kill while saving");
  // Read before Pause saves, so it holds the previous save. Each file is dropped from it with a
  // chance of one half, the store never.
  SavedState behind = SavedState::Read(DataDir());
  std::erase_if(behind.files, [this](const auto& /*file*/) { return OneIn(2); });
  game_.Pause();
  Relaunch(&behind);
}

void RandomPlayer::Relaunch(const SavedState* left) {
  // Checks the ending game's log before the next one starts.
  CheckLog(excused_);
  const double seconds = AnyTimeAway();
  Note(fmt::format("start {:.0f} s later", seconds));
  game_.Kill(seconds);
  // Has to come after the kill, so that the old game cannot write over it, and before the start,
  // which reads it.
  if (left) left->Install();
  draws_ = OneIn(8);
  game_.Start();
}

// Chooses in one pass, each kind replacing the earlier pick with a chance of its weight over the
// total so far. Weights fall with the square of the taps: 1 for a kind never tapped, 1/4 after one
// tap, 1/9 after two. With weights 1 and then 1/4, the second wins in 0.25 / 1.25 = 20% of cases.
// Returns null when nothing can be tapped.
const ScreenItem* RandomPlayer::PickTarget() {
  std::map<std::string, std::vector<const ScreenItem*>> kinds;
  for (const ScreenItem& item : screen_) {
    if (item.tap) kinds[KindOf(item)].push_back(&item);
  }
  const ScreenItem* picked = nullptr;
  float total = 0;
  for (const auto& [kind, items] : kinds) {
    const auto weight = static_cast<float>(std::pow(1 + taps_[kind], -2));
    total += weight;
    if (random_.Float(0, total) <= weight) picked = items[random_.Int(0, static_cast<int>(items.size()))];
  }
  return picked;
}

const ScreenItem* RandomPlayer::PickWayOut() {
  const auto wayOut = std::ranges::find_if(screen_, IsWayOut);
  return wayOut != screen_.end() ? &*wayOut : PickTarget();
}

void RandomPlayer::Tap(const ScreenItem& target) {
  Note("tap " + target.path);
  ++taps_[KindOf(target)];
  game_.Tap(*target.tap);
}

Vec2 RandomPlayer::AnyPoint() {
  // Drawn in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and a seed must give the same point everywhere.
  const float x = random_.Float(0, kScreenSize.x);
  return glm::round(Vec2(x, random_.Float(0, kScreenSize.y)));
}

// From a second to four months, and backwards too.
double RandomPlayer::AnyTimeAway() {
  // The exponent is drawn evenly, so seconds, hours and weeks all come up often: 0 gives 1 s, and
  // 7 gives 10,000,000 s, about 116 days.
  const double seconds = std::pow(10, random_.Float(0, 7));
  return OneIn(3) ? -seconds : seconds;
}

void RandomPlayer::Note(std::string action) {
  if (recent_.size() == kRememberedActions) recent_.pop_front();
  recent_.push_back(std::move(action));
}

}  // namespace lw::test
