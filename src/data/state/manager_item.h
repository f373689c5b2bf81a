// One hired manager and the timer of the skill: idle, in effect, cooling, and idle again.
#pragma once

#include <string>

#include "data/station_types.h"
#include "engine/scene/event.h"

namespace lw {

using StatusHandler = Event<EManagerStatus>;

class ManagerItem {
 public:
  static constexpr int kUnassigned = 0;

  void UpdateSec();
  // Starts the skill, if the manager is idle.
  void Effective();
  // Ends the skill or the cooling at once.
  void Idle();
  // The skill's value while it runs and is of that kind, else 0.
  [[nodiscard]] float GetEffectValue(EManagerBufKind kind) const;

  StatusHandler handler;
  EManagerGender _gender = EManagerGender::Female;
  EManagerTitle _title = EManagerTitle::JuniorTitle;
  EManagerBufKind _bufKind = EManagerBufKind::LoadingSpeed;
  int _count = 0;  // Paid hires before this one; sets the price of a sale.
  EManagerStatus _status = EManagerStatus::Idle;
  float _bufValue = 0;
  int _effectTimeSec = 0;
  int _effectCoolTimeSec = 0;
  int _assignObjectID = kUnassigned;  // The index of the station that the manager runs.
  int _timeLeftSec = 0;               // While idle: how long the skill will last.
  int _hireIndex = 0;
  EManagerType _type = EManagerType::Shaft;
  std::string _name;

 private:
  void OnStatusChanged(EManagerStatus status);
};

}  // namespace lw
