// The framework's display settings, its periodic return of unused memory, and number texts with unit suffixes
// that are rebuilt only on a change.
#pragma once

#include <string>

#include "core/singleton.h"
#include "shelter/config/unit.h"

namespace lw::shelter {

class GlobalEffectsData : public Singleton<GlobalEffectsData> {
 public:
  Unit _Unit;
  bool _IsUpdate = false;  // The clean-up goes on.

  void InitConfig();

  std::string GetUnit(int unit) const { return _Unit.GetExtensionWithIndex(unit); }
  std::string AppendFromUnit(int value, int unit) const { return _Unit.AppendFromUnit(value, unit); }
  std::string AppendFromUnit(float value, int unit) const { return _Unit.AppendFromUnit(value, unit); }
  std::string AppendFromUnit(double value, int unit, bool _needFloat) const {
    return _Unit.AppendFromUnit(value, unit, _needFloat);
  }
  // The earlier text serves while the value is within a thousandth of its own.
  const std::string& GetPlayerCoinsText(double value, int unit);
  // The earlier text serves while the whole part is the same.
  const std::string& GetPlayerCocaText(double value, int unit);

  void DebugToString(double value) const;
  // Deletes every key of the preferences store.
  void ClearPlayerData();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine CleanUp();

  double _CoinsUpdate = 0;
  int _CoinsUnit = 0;
  std::string _CoinsText = "0";
  double _CocaUpdate = 0;
  int _CocaUnit = 0;
  std::string _CocaText = "0";
};

}  // namespace lw::shelter
