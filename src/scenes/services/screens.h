// The builders of the stand-ins' screens. Each fills an empty object.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "sdk/store.h"

namespace lw {

void BuildRewardedVideo(Object& screen);
void BuildInterstitial(Object& screen);
void BuildBanner(Object& screen);
void BuildPurchaseSheet(Object& screen, const sdk::Product& product);
void BuildOfferWall(Object& screen);
void BuildEarnedAlert(Object& screen, int amount);
// The small mark that tells an ad from the game.
void AddAdMark(Object& picture);

void CloseScreen(Object& screen);
// A tap on the button tells the stand-in of the player's choice, and closes the screen.
void ClosesScreen(
    Button& button, Object& screen, std::function<void()> report = [] {});

}  // namespace lw
