// The made-up businesses of the mining town that advertise in the game's own ads.
#pragma once

#include <string>
#include <string_view>

namespace lw {

namespace sdk {
class NativeAd;
}

struct HouseAd {
  // They take turns.
  static const HouseAd& Next();

  std::string Name() const;
  std::string Slogan() const;
  // `part` is "scene", "mascot", "tile", "icon" or "banner".
  std::string Art(std::string_view part) const;
  void Fill(sdk::NativeAd& ad) const;

  std::string_view art;
  std::string_view textKey;
  float stars;
};

}  // namespace lw
