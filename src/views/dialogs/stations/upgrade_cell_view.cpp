/*
 * Shows one property of a station as its present value and the gain from further levels. `LookOf`
 * gives the property its name, icon and measure, and the measure decides how the value and the
 * gain are written. `InitView` draws the parts that stay the same, while `RefreshView` looks the
 * station up on each call and so shows its current level.
 */
#include "views/dialogs/stations/upgrade_cell_view.h"

#include <cmath>

#include "core/localize.h"
#include "core/text_utils.h"
#include "data/station.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lw {
namespace {

// `Rate` is written with a time unit, `Count` as a whole number and `Speed` as a plain number,
// while `Amount` keeps the text of `BigNumber`.
enum class Measure { Rate, Amount, Count, Speed };
enum class Coin { Hidden, Shown };

struct PropertyLook {
  std::string_view nameKey;
  std::string_view icon;
  Measure measure = Measure::Amount;
  Coin coin = Coin::Hidden;
};

PropertyLook LookOf(PropertyType property) {
  using enum Measure;
  using enum Coin;
  switch (property) {
    using enum PropertyType;
    case MineExtraction: return {"UpgradePro11", "Icon/icon_extraction", Rate, Shown};
    case Miners: return {"UpgradePro9", "Icon/icon_miners", Count, Hidden};
    case MinerWalkingSpeed:
    case WalkingSpeed: return {"UpgradePro4", "Icon/icon_movementSpeed", Speed, Hidden};
    case MiningSpeed: return {"UpgradePro7", "Icon/icon_mining", Rate, Shown};
    case WorkerCapacity: return {"UpgradePro8", "Icon/icon_transporters", Amount, Shown};
    case EleExtraction:
    case TranExtraction: return {"UpgradePro5", "Icon/icon_extraction", Rate, Shown};
    case EleLoad: return {"UpgradePro6", "Icon/icon_load", Amount, Shown};
    case EleMovementSpeed: return {"UpgradePro10", "Icon/icon_movement_ele", Speed, Hidden};
    case EleLoadingSpeed: return {"UpgradePro2", "Icon/icon_loading_ele", Rate, Shown};
    case Transporters: return {"UpgradePro1", "Icon/icon_transporters", Count, Shown};
    case LoadperTransporter: return {"UpgradePro3", "Icon/icon_load_per", Amount, Hidden};
    case LoadingSpeed: return {"UpgradePro2", "Icon/icon_loading_ware", Rate, Shown};
  }
  // A property without a case gets empty keys and the defaults of the struct, an amount with no
  // coin.
  return {};
}

std::string ValueText(Measure measure, const BigNumber& value) {
  switch (measure) {
    case Measure::Rate: return value.ToString() + " /" + Localize("second");
    case Measure::Amount: return value.ToString();
    // Rounded to the nearest, not cut off, so 2.9999 reads as 3.
    case Measure::Count: return std::to_string(std::lround(value.ToDouble()));
    case Measure::Speed: return FormatNumber(static_cast<float>(value.ToDouble()));
  }
  return {};
}

std::string GainText(Measure measure, const BigNumber& now, const BigNumber& then) {
  if (measure == Measure::Speed) {
    const double gain = then.ToDouble() - now.ToDouble();
    // A loss brings its own minus sign, so only a gain or zero gets the plus: from 1.5 to 1.75 the
    // difference is 0.25, with a plus.
    return (gain < 0 ? "" : "+") + FormatGrouped(gain, 2);
  }
  // A rate is written here as an amount, so its gain has no time unit: going from 100 to 150 adds
  // 50, not 50 a second. A count stays a count and is rounded.
  return "+" + ValueText(measure == Measure::Count ? measure : Measure::Amount, then.MinusNoChange(now));
}

}  // namespace

void UpgradeCellView::InitView() {
  const PropertyLook look = LookOf(pro);
  name->SetText(Localize(look.nameKey));
  icon->SetSprite(look.icon);
  coinImg->object().SetActive(look.coin == Coin::Shown);
}

void UpgradeCellView::RefreshView(int level) {
  const auto station = Station::Find(CurrentMine(), managerType, shaftIndex);
  // Without a station both texts stay as they were.
  if (!station) return;
  const Measure measure = LookOf(pro).measure;
  const BigNumber now = station->Property(pro, station->level());
  curText->SetText(ValueText(measure, now));
  // `level` is the number of levels to add, not the one to reach: a station at 10 with 5 chosen is
  // read at 10 and at 15. With 0 both readings are the same and the gain is zero.
  nextText->SetText(GainText(measure, now, station->Property(pro, station->level() + level)));
}

}  // namespace lw
