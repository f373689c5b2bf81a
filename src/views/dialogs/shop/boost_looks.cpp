/*
 * Builds the picture path and the texts of a boost for the views that show it. Picture and name
 * depend on the multiple alone, so boosts differing only in length share both.
 */
#include "views/dialogs/shop/boost_looks.h"

#include "core/app_utils.h"
#include "core/localize.h"
#include "core/numbered.h"
#include "data/config/boost_item.h"

namespace lw {

std::string BoostPicture(const BoostItem& boost) { return Numbered("Icon/icon_boost", boost.multiple()); }

std::string BoostName(const BoostItem& boost) { return Localize("BoostName", boost.multiple()); }

std::string BoostDuration(const BoostItem& boost) {
  return AppUtils::SecondToHMS(static_cast<float>(boost.duration()));
}

std::string BoostTimeLeft(const BoostItem& boost) {
  return AppUtils::SecondToHMS(static_cast<float>(boost.lastForSecond));
}

}  // namespace lw
