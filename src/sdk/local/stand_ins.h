// The local stand-ins for the outside services: every flow can be played with no account and no network.
// Their public fields make them unavailable or failing.
#pragma once

#include "sdk/local/local_ad_mediation.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_native_ads.h"
#include "sdk/local/local_offer_wall.h"
#include "sdk/local/local_rating_prompt.h"
#include "sdk/local/local_store.h"
#include "sdk/local/local_time_service.h"
#include "sdk/local/presenter.h"

namespace lw::sdk {

struct StandIns {
  // Without one nothing is drawn, and a screen stays open until its stand-in is told how it ended.
  Handle<Presenter> presenter;

  LocalAdMediation mediation{presenter};
  LocalStore store{presenter};
  LocalOfferWall offerWall{presenter};
  LocalNativeAds nativeAds;
  LocalRatingPrompt rating;
  LocalEventAttribution eventTracking;
  LocalChannelAttribution channelTracking;
  LocalTimeService publicTime;
  LocalTimeService serverTime;
};

StandIns& Local();

}  // namespace lw::sdk
