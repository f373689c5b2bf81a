// How a boost is pictured and worded, wherever it is shown.
#pragma once

#include <string>

namespace lw {

class BoostItem;

std::string BoostPicture(const BoostItem& boost);
std::string BoostName(const BoostItem& boost);
std::string BoostDuration(const BoostItem& boost);
std::string BoostTimeLeft(const BoostItem& boost);

}  // namespace lw
