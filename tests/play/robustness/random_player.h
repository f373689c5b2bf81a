// A player without a plan. It prefers what it has tapped least, so it finds its way into every window, and it
// checks the game's health at every step. What goes wrong throws, with the last actions in the message.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/platform/random.h"
#include "play/robustness/saved_state.h"

namespace lw::test {

class RandomPlayer {
 public:
  // The game must have started.
  RandomPlayer(const Subject& subject, GameDriver& game, std::uint64_t seed);

  // The log may complain of this save key or file.
  void Excuse(std::string damaged) { excused_ = std::move(damaged); }

  void Play(int actions);
  // Taps its way out of whatever is open, the tutorial included.
  void GoHome();

  // After how many actions each window was open.
  [[nodiscard]] const std::map<std::string, int>& visits() const { return visits_; }

 private:
  void Act();
  void Look();
  template <class Work>
  void Explained(Work work);

  void TapSomething();
  void TapTwice();
  void TapAnywhere();
  void Drag();
  void TurnWheel();
  void Wait();
  void PauseAndResume();
  void MoveClock();
  void Restart();
  void Kill();
  void KillWhileSaving();
  void Relaunch(const SavedState* left = nullptr);

  const ScreenItem* PickTarget();
  // A close button, or else any target.
  const ScreenItem* PickWayOut();
  void Tap(const ScreenItem& target);
  Vec2 AnyPoint();
  double AnyTimeAway();
  bool OneIn(int chances) { return random_.Int(0, chances) == 0; }
  void Note(std::string action);

  const Subject& subject_;
  GameDriver& game_;
  RandomStream random_;
  std::vector<ScreenItem> screen_;
  std::map<std::string, int> taps_;
  std::map<std::string, int> visits_;
  std::deque<std::string> recent_;
  std::string excused_;
  int actions_ = 0;
  // Few starts are drawn, because each that is loads the pictures anew.
  bool draws_ = false;
};

}  // namespace lw::test
