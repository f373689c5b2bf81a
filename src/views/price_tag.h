// A price in coins that turns red while the player cannot pay it.
#pragma once

#include "core/big_number.h"

namespace lw {

class Text;

[[nodiscard]] bool HasCoinsFor(const BigNumber& price);
void ShowCoinPrice(Text& text, const BigNumber& price);

}  // namespace lw
