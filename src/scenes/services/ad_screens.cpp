// The house ads as a rewarded video, an interstitial and a banner.
#include <cmath>

#include "core/localize.h"
#include "scenes/kit/kit.h"
#include "scenes/services/house_ads.h"
#include "scenes/services/screens.h"
#include "sdk/local/stand_ins.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kBannerHeight = 90;
constexpr float kPosterWidth = 580;

// Counts the video down; when it has run out, the reward is earned and the screen closes by itself.
class Countdown : public Component {
 public:
  Countdown(Image& progress, Text& remaining) : progress_(progress), remaining_(remaining) {}

 protected:
  // Each time the component is enabled, a new routine starts and the video counts from zero again.
  void OnEnable() override { Start(Play()); }

 private:
  Routine Play() {
    constexpr float kLength = sdk::LocalAdMediation::kVideoSeconds;
    for (float played = 0; played < kLength; played += DeltaTime()) {
      progress_->fillAmount = played / kLength;
      // Rounding up keeps the display from reaching 0 while the video runs: with 4.2 seconds left
      // it shows 5, and the last number is 1.
      ShowSeconds(static_cast<int>(std::ceil(kLength - played)));
      co_await NextFrame();
    }
    // Reached only when the full length has been played. The reward is reported first, then the
    // screen closes.
    sdk::Local().mediation.EndRewardedVideo(true);
    CloseScreen(object());
  }

  void ShowSeconds(int seconds) {
    // Runs every frame, but the text is localized and set only when the whole second changes. The
    // stored 0 never matches the first number, so that one is shown at once.
    if (std::exchange(shownSeconds_, seconds) != seconds)
      remaining_->SetText(Localize("AdRewardIn", seconds));
  }

  Handle<Image> progress_;
  Handle<Text> remaining_;
  int shownSeconds_ = 0;
};

// Hides the whole game behind the next house ad. Below the slogan the body is left free.
DialogParts Poster(Object& screen, float height) {
  const HouseAd& ad = HouseAd::Next();
  // The curtain fills the screen and catches taps, so none get through to the game below. Curtain,
  // rays and card are added from back to front.
  Box(screen.Fill(), "curtain", Inset()).Add<Image>(kNight).catchesTaps = true;
  Rays(screen, kGold.WithAlpha(0.3F), Sized(1700, 1700), 40);

  const DialogParts card = Frame(screen, {}, {kPosterWidth + 72, height});
  card.title.SetText(ad.Name());
  Object& scene = Panel(card.body, "scene", ad.Art("scene"), Top(0, 4, kPosterWidth, 480)).object();
  Object& mascot = Picture(scene, "mascot", ad.Art("mascot"), At(0, -20, 380, 380)).object();
  mascot.Add<IdleMotion>(IdleMotion::Kind::Bob, 9, 0.9F);
  mascot.Add<IdleMotion>(IdleMotion::Kind::Sway, 3, 1.8F);
  AddAdMark(scene);
  // The slogan ends 602 units below the top of the body. Callers place their own parts from the
  // bottom up, so the height they pass must leave room for both.
  Label(card.body, "slogan", Wrapped(Ink(kTitleSize)), Top(0, 498, kPosterWidth - 20, 104))
      .SetText(ad.Slogan());
  return card;
}

}  // namespace

void AddAdMark(Object& picture) {
  Object& mark = Panel(picture, "adMark", kPill, TopLeft(8, 8, 60, 32)).object();
  Caption(mark, "AdMark", Ink(kSmallSize - 2, Align::Center, kWhite), Inset({8, 0, 8, 0}));
}

void BuildRewardedVideo(Object& screen) {
  const DialogParts card = Poster(screen, 840);
  Image& progress = ProgressBar(card.body, "progress", Tint::Purple, Bottom(0, 54, kPosterWidth - 20, 56));
  // The label is attached to the parent of the filling image, so it is centred on the whole bar
  // and drawn over the fill.
  Text& remaining = Label(*progress.object().parent(), "remaining", Outlined(kHeadingSize), Inset(4));
  Caption(card.body, "AdSkipWarning", Ink(kSmallSize, Align::Center, kFadedInk),
          Bottom(0, 8, kPosterWidth, 36));
  // Comes after the bar and the label, since the countdown needs both from the start.
  screen.Add<Countdown>(progress, remaining);

  card.close.object().SetName("btnSkipAd");
  // Closing early reports false, so there are two ways out of this screen: the countdown ends it
  // with the reward, this button without.
  ClosesScreen(card.close, screen, [] { sdk::Local().mediation.EndRewardedVideo(false); });
}

void BuildInterstitial(Object& screen) {
  const DialogParts card = Poster(screen, 810);
  // Both the corner button and the large one use this, so the mediation hears of the closing
  // whichever is tapped.
  const auto close = [] { sdk::Local().mediation.CloseInterstitial(); };
  card.close.object().SetName("btnCloseAd");
  ClosesScreen(card.close, screen, close);
  const Place place = Bottom(0, 10, 360, kButtonHeight);
  ClosesScreen(TextButton(card.body, "btnBackToMine", Tint::Green, "AdBackToMine", place).button, screen,
               close);
}

// It shows only with a dialog, below which it lies over the dimmed bottom bar.
void BuildBanner(Object& screen) {
  // Takes its turn from the same Next() as the posters, so a banner also moves the choice of ads
  // along.
  const HouseAd& ad = HouseAd::Next();
  Image& strip = Panel(screen.Fill(), "strip", ad.Art("banner"), Bottom(0, 0, kScreenSize.x, kBannerHeight));
  Object& banner = strip.object();
  Picture(banner, "mascot", ad.Art("mascot"), Left(76, -2, 82, 82));
  Label(banner, "name", Outlined(kHeadingSize, Align::Left, kGold), Left(172, 17, 530, 40))
      .SetText(ad.Name());
  // The name spans heights -3 to 37 around the strip's middle and the slogan -36 to -4, so the
  // lines don't touch and both fit within the 45 units on either side.
  Label(banner, "slogan", Outlined(kSmallSize, Align::Left), Left(172, -20, 530, 32)).SetText(ad.Slogan());
  AddAdMark(banner);
}

}  // namespace lw
