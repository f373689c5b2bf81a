// What the robustness tests need to know of a game, so that each of them serves both.
#pragma once

#include <map>
#include <string>

#include "support/game_driver.h"

namespace lw::test {

struct Amount {
  double value = 0;
  // Part of the player's progress: quitting and starting again never makes it smaller.
  bool lasting = true;
};

using Amounts = std::map<std::string, Amount>;

struct Subject {
  const char* name;
  const char* scene;
  // Gives a game that has just started the save of a long-time player. It must be restarted afterwards.
  void (*enrich)(GameDriver& game);
  Amounts (*amounts)();
  // Every window or panel by name, and whether it is open.
  std::map<std::string, bool> (*windows)();
  // Nothing stands between the player and the game's own screen.
  bool (*isHome)(GameDriver& game);
};

extern const Subject kMiningGame;
extern const Subject kShelterGame;

// Leaves `game` with a rich save, ready for `Start`.
inline void MakeRichSave(const Subject& subject, GameDriver& game) {
  game.Start();
  subject.enrich(game);
  game.Reopen();
}

inline void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }

}  // namespace lw::test
