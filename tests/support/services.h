// Plays through the stand-ins' screens by taps. Call these after the tap that asks for the video or purchase.
#pragma once

#include <string>
#include <vector>

#include "support/game_driver.h"

namespace lw::test {

// These return once the game has been told of the outcome, and throw when the screen does not appear.
void WatchAd(GameDriver& game);
void SkipAd(GameDriver& game);
void ConfirmPurchase(GameDriver& game);
void CancelPurchase(GameDriver& game);

// As a service does that reports one video twice.
void RepeatAdReward();

// Closing some dialogs brings an interstitial by chance. Closes it, if there is one.
void DismissInterstitial(GameDriver& game);
// For a test that should never meet one. Call it before each start; rewarded videos still play.
void NoInterstitialsOrBanners();

// What each attribution service has been sent since the last `ClearRecentLog`: "video5 video5=1", "LEVEL250".
[[nodiscard]] std::vector<std::string> AttributionEvents();
[[nodiscard]] std::vector<std::string> ChannelEvents();

}  // namespace lw::test
