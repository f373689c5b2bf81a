// Pictures, text keys and rows come in families that differ only in a number at the end.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// "chest/card_bg_" and `CardQuality::Epic` give "chest/card_bg_3".
template <class Id>
[[nodiscard]] std::string Numbered(std::string_view prefix, Id id) {
  return std::string(prefix) + std::to_string(static_cast<int>(id));
}

}  // namespace lw
