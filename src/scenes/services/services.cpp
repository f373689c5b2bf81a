#include "scenes/services/services.h"

#include "core/text_utils.h"
#include "data/config/l_boost_manager.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/theme.h"
#include "scenes/services/house_ads.h"
#include "scenes/services/stand_in_screens.h"
#include "sdk/local/stand_ins.h"
#include "services/event_track_center.h"
#include "services/native_ad_manager.h"
#include "services/tavo_ad_manager.h"
#include "services/track_manager.h"

namespace lw {
namespace {

// The local store sells at the prices that the shop shows.
std::optional<sdk::Product> FindDiamondPack(std::string_view name) {
  // The name is matched against the reward: a pack of 500 at 4.99 answers to "500Diamonds" and is
  // sold at "4.99". An unknown name gives no product.
  for (const PurcaseInfo& pack : LBoostManager::GetPurchaseEnumerator()) {
    if (std::to_string(pack.reward) + "Diamonds" == name) {
      return sdk::Product{std::string(name), FormatFixed(pack.price, 2)};
    }
  }
  return std::nullopt;
}

}  // namespace

void AddServices(Scene& scene) {
  // An existing ad manager means the services were already added, so a second call makes no
  // duplicates.
  if (TavoAdManager::instance()) return;
  sdk::Local().store.catalogue = FindDiamondPack;
  sdk::Local().nativeAds.compose = [](sdk::NativeAd& ad) { HouseAd::Next().Fill(ad); };

  Object& screens = scene.AddRoot("Services");
  screens.Add<Canvas>(theme::order::kServices);
  screens.Add<StandInScreens>();
  scene.AddRoot("TavoAdManager").Add<TavoAdManager>();
  scene.AddRoot("TrackManager").Add<TrackManager>();
  scene.AddRoot("EventTrackCenter").Add<EventTrackCenter>();
  scene.AddRoot("NativeAdManager").Add<NativeAdManager>();
}

}  // namespace lw
