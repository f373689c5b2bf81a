/*
 * Plays the local ad and purchase screens by waiting for a button, tapping it and stepping once
 * more, and reads the events that were sent out of the recent log.
 */
#include "support/services.h"

#include <stdexcept>

#include "sdk/local/stand_ins.h"

namespace lw::test {
namespace {

constexpr double kPatience = 2;

void Choose(GameDriver& game, std::string_view button) {
  game.TapWhenReady(button, kPatience);
  game.Step();
}

// Keeps the order of the log and cuts the prefix off: "debug: channel event: LEVEL250" becomes
// "LEVEL250".
std::vector<std::string> LoggedAfter(std::string_view prefix) {
  std::vector<std::string> events;
  for (const std::string& line : RecentLog()) {
    if (line.starts_with(prefix)) events.push_back(line.substr(prefix.size()));
  }
  return events;
}

}  // namespace

void WatchAd(GameDriver& game) {
  // Without this wait the condition below could hold before the video has opened, as no
  // full-screen ad is showing then either.
  game.WaitFor("rewardedAd", kPatience);
  const auto ended = [] {
    return sdk::Local().mediation.showing() == sdk::LocalAdMediation::FullScreen::None;
  };
  if (!game.WaitUntil(ended)) throw std::runtime_error("The rewarded video does not end");
  game.Step();
}

void SkipAd(GameDriver& game) { Choose(game, "btnSkipAd"); }

void ConfirmPurchase(GameDriver& game) { Choose(game, "btnConfirmPurchase"); }

void CancelPurchase(GameDriver& game) { Choose(game, "btnCancelPurchase"); }

void RepeatAdReward() { sdk::Local().mediation.rewardGranted(); }

void DismissInterstitial(GameDriver& game) {
  // The check comes first because Choose expects its button to appear.
  if (game.Shows("interstitialAd")) Choose(game, "btnCloseAd");
}

void NoInterstitialsOrBanners() { sdk::Local().mediation.loadsHang = true; }

std::vector<std::string> AttributionEvents() { return LoggedAfter("debug: attribution event: "); }

std::vector<std::string> ChannelEvents() { return LoggedAfter("debug: channel event: "); }

}  // namespace lw::test
