// The suffixes of thousands, millions and so on, and number texts that carry them.
#pragma once

#include <string>
#include <vector>

namespace lw::shelter {

struct Unit {
  struct UnitProperty {
    int Id = 0;
    std::string Extension;
  };

  std::vector<UnitProperty> _UnitProperties;

  // An index past the table gives the last suffix.
  std::string GetExtensionWithIndex(int index) const;

  // The value, followed by the suffix of `unit` thousands when that is above 0.
  std::string AppendFromUnit(int value, int unit) const;
  std::string AppendFromUnit(float value, int unit) const;
  // With three decimals when `needFloat` and there is a unit.
  std::string AppendFromUnit(double value, int unit, bool needFloat) const;

 private:
  std::string Suffix(int unit) const { return unit > 0 ? GetExtensionWithIndex(unit - 1) : ""; }
};

}  // namespace lw::shelter
