// Runs the timed buffs, and answers the one rule by which buffs scale the shelter's numbers.
#pragma once

#include "core/singleton.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

// The running buffs are the hub's `s_BuffData` itself, so saving writes what runs.
class BuffManager : public Singleton<BuffManager> {
 public:
  // Buff seconds that pass in a real one.
  static constexpr float kClockRate = 20;

  // Starts the clock, once the hub has loaded the running buffs.
  void Init() { clockRuns_ = true; }
  // Starts a buff, or adds its duration when it is running.
  void BeginBuff(BuffCate cate);
  bool NeedBuff(BuffCate cate) const;
  // Divides a time or cost, or multiplies an amount, by 1 + the group's active buffs + `addScale`.
  double GetBuff(BuffAmountCate group, double x, double addScale) const;
  // Recomputes whatever the buff touches.
  void RefreshGameData(BuffCate cate);
  void RefreshBuffTime(S_BuffNode& /*buff*/) {}

 private:
  void OnFrame() override;

  bool clockRuns_ = false;
};

}  // namespace lw::shelter
