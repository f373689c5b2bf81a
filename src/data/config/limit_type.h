// How often an offer of the shop, a boost or a chest, may be bought.
#pragma once

namespace lw {

enum class LimitType { None = 0, Day = 1, Forever = 2 };

struct PurchaseLimit {
  LimitType type = LimitType::None;
  int times = 0;  // Per day or ever, by `type`.
};

}  // namespace lw
