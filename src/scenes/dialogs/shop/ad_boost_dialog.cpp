/*
 * Builds the window where watching ads adds hours of boost. The hours for one ad and the most that
 * can be stored come from GameConst, and both the offer text and the marks on the bar are worked
 * out from them, so they change together. AdBoostView gets the bars, the time and the button.
 */
#include "core/game_const.h"
#include "core/localize.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/shop/ad_boost_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr int kHour = 3600;
// Whole-number division: seconds short of a full hour are dropped here and in kMostHours.
constexpr int kHoursPerAd = GameConst::_ADBOOST_SECOND_ONCE / kHour;
constexpr int kMostHours = GameConst::_MAX_ADBOOST_SECOND / kHour;
constexpr float kTankWidth = 520;
constexpr float kLastLabel = kTankWidth / 2 - 20;

void AddPicture(Object& body) {
  Object& scene = Panel(body, "picture", "shop/ad_boost", Top(0, 0, 548, 250)).object();
  Rays(scene, kGold.WithAlpha(0.8F), At(0, 8, 220, 220));
  Picture(scene, "double", "shop/double", At(0, 10, 170, 150))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Throb, 0.06F, 1.2F);
}

// A notch for every ad, and the hours under every other one.
void AddTank(AdBoostView& view, Object& body) {
  view.progress1 = ProgressBar(body, "progress1", Tint::Green, Top(0, 424, kTankWidth, 44));
  view.progress2 = ProgressPreview(*view.progress1, "progress2");
  // Notches and labels become siblings of the bar's own object, added after it so that they draw
  // over it.
  Object& track = *view.progress1->object().parent();
  for (int hours = 0; hours <= kMostHours; hours += kHoursPerAd) {
    // Maps 0 to kMostHours onto -257 to 257, measured from the middle of the track.
    const float x = (static_cast<float>(hours) / kMostHours - 0.5F) * (kTankWidth - 6);
    // The two ends of the track need no notch.
    if (hours > 0 && hours < kMostHours)
      Box(track, "notch", At(x, 0, 3, 38)).Add<Image>(kInk.WithAlpha(0.6F));
    if (hours % (2 * kHoursPerAd) != 0) continue;
    // The outer labels would be centred on -257 and 257. The clamp pulls them in to -240 and 240,
    // so they stick out less past the ends of the track.
    Label(track, "hours", Ink(18, Align::Center, kFadedInk),
          At(std::clamp(x, -kLastLabel, kLastLabel), -38, 70, 26))
        .SetText(Localize("TimeH", hours));
  }
}

}  // namespace

void AddAdBoostDialog(MainScene& main) {
  Object& window = main.AddWindow("AdBoost");
  const DialogParts dialog = Dialog(window, "AdBoostTitle", {620, 720});
  auto& view = window.Add<AdBoostView>();
  Object& body = dialog.body;

  AddPicture(body);
  Label(body, "offer", Wrapped(Ink(kBodySize - 1)), Top(0, 258, 540, 78))
      .SetText(Localize("AdBoostOffer", kHoursPerAd, kMostHours));

  Object& status = Panel(body, "status", kRow, Top(0, 346, kTankWidth, 64)).object();
  // The idle line and the remaining time take up the same row, so they would overlap if both were
  // showing. The view holds both objects to switch between them.
  view.idle = Caption(status, "AdBoostIdle", Ink(kBodySize, Align::Center, kFadedInk), Inset(8)).object();
  view.remaining = Box(status, "remaining", Inset({22, 6, 22, 6}));
  Caption(*view.remaining, "AdBoostRemaining", Ink(kBodySize, Align::Left), Left(0, 0, 170, 44));
  view.remainingTime = Amount(*view.remaining, "remainingTime", "Icon/icon_clock",
                              Ink(kHeadingSize, Align::Right, kGain), Right(0, 0, 300, 48))
                           .text;
  AddTank(view, body);

  const LabelledButton watch = AdButton(body, "adBtn", "", Bottom(0, 2, 360, 92));
  view.adBtn = watch.button.Calls(view, &AdBoostView::WatchAD);
  view.adBtnText = Named(watch.label, "adBtnText");

  dialog.close.Calls(view, &AdBoostView::Close);
  main.views.AdBoost = window;
}

}  // namespace lw
