/*
 * Supplies the game's own adverts from a fixed table, handing out the next entry at each request
 * and turning it into a native ad's sprites and localized texts.
 */
#include "scenes/services/house_ads.h"

#include <fmt/format.h>

#include "core/localize.h"
#include "engine/run_state.h"
#include "sdk/native_ad_service.h"

namespace lw {
namespace {

constexpr HouseAd kHouseAds[] = {
    {"canary", "HouseAdCanary", 4.5F}, {"mole", "HouseAdMole", 4}, {"firefly", "HouseAdFirefly", 5}};

struct Rotation {
  std::size_t shown = 0;
};

}  // namespace

// The counter is raised after it is read, so the first call gives entry 0; with three entries the
// fourth call gives it again.
const HouseAd& HouseAd::Next() { return kHouseAds[RunState<Rotation>().shown++ % std::size(kHouseAds)]; }

std::string HouseAd::Name() const { return Localize(textKey); }

// "HouseAdCanary" looks up "HouseAdCanarySlogan", so a new entry needs both texts.
std::string HouseAd::Slogan() const { return Localize(fmt::format("{}Slogan", textKey)); }

std::string HouseAd::Art(std::string_view part) const { return fmt::format("ads/{}_{}", art, part); }

void HouseAd::Fill(sdk::NativeAd& ad) const {
  ad.icon = LoadSprite(Art("icon"));
  ad.images = {LoadSprite(Art("tile"))};
  ad.headline = ad.advertiser = Name();
  ad.body = Slogan();
  ad.callToAction = Localize("HouseAdVisit");
  ad.price = Localize("HouseAdPrice");
  ad.store = Localize("StoreSheetTitle");
  ad.starRating = stars;
}

}  // namespace lw
