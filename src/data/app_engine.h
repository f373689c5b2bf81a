// Ties the player's state to the life of the application: loads it, ticks it every second, and saves it on
// pause and on quit.
#pragma once

#include "core/singleton.h"

namespace lw {

class AppEngine : public PersistentSingleton<AppEngine> {
 public:
  static AppEngine* GetInstance() { return Instance(); }

  // Throws `ConfigError`, with the save untouched, when a table is broken. A second call does nothing.
  void StartGameLogic();

 protected:
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

 private:
  static Routine UpdateSec();
};

}  // namespace lw
