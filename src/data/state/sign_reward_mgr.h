// The player's place in the seven-day sign-in calendar. A claimed day gives way to the next at the first
// start on a later day, so this loads before the hub counts that start's login.
#pragma once

#include "data/state/data_interface.h"

namespace lw {

class SignRewardMgr : public DataInterface {
 public:
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // Marks the day as claimed; the caller pays the reward.
  void Sign() { _signed = true; }

  // From 1 to 7.
  [[nodiscard]] int loginDay() const { return _loginDay; }
  [[nodiscard]] bool isSigned() const { return _signed; }

 private:
  int _loginDay = 1;
  bool _signed = false;
};

}  // namespace lw
