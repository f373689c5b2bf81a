// Toasts and currency flights, above every window.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "scenes/kit/kit.h"
#include "scenes/main/main_scene.h"
#include "views/move_manager.h"
#include "views/prompt_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr int kFlyingIcons = 8;
constexpr float kBurstSeconds = 0.5F;
// Below the title of even the smallest dialog, and above the buttons at its foot.
constexpr float kToastsTop = 446;

void BuildToast(Object& toast) {
  toast.Add<RestingDetail>();
  toast.Sized(500, 76).Add<Image>(LoadSprite("ui/toast"));
  toast.Add<PromptView>().infoText = Label(toast, "infoText", Wrapped(Outlined()), Inset({26, 8, 26, 8}));
}

// The golden angle spreads any number of icons evenly over a disc.
Vec2 BurstPosition(int index) {
  const auto place = static_cast<float>(index);
  const float angle = Radians(137.5F * place);
  // The radius grows with the square root, which gives each icon an equal share of the area: icon
  // 0 lies about 32.5 from the centre, icon 7 about 126. The added half keeps the first one off
  // the centre itself.
  return Vec2(std::cos(angle), std::sin(angle)) * (46 * std::sqrt(place + 0.5F));
}

MoveManager& CurrencyFlight(Object& layer, std::string name, std::string_view icon, const Text& counter) {
  Object& effect = layer.AddChild(std::move(name));
  for (int i = 0; i < kFlyingIcons; ++i)
    Picture(effect, "icon", icon, Sized(56, 56)).object().SetActive(false);

  auto& flight = effect.Add<MoveManager>();
  // Finds the counter's picture by the name that `Counter` gave it in the HUD, so both places must
  // keep calling it "icon".
  flight.target = counter.object().parent()->Find("icon");
  effect.Add<Animator>()
      .AddState({.name = "idle"})
      .AddState({
          .name = "play",
          .length = kBurstSeconds,
          .pose =
              [&effect, &flight](float progress) {
                for (int i = 0; i < effect.ChildCount(); ++i) {
                  // An icon that does not wait is left alone, so this pose cannot pull it back
                  // into the burst. The index serves both the child and `IsWaiting`, so the effect
                  // must have no children but its icons.
                  if (!flight.IsWaiting(i)) continue;
                  Object& waiting = effect.Child(i).SetActive(true);
                  waiting.SetPosition(BurstPosition(i) * Eased(Ease::OutCubic, progress));
                  // `OutBack` overshoots the full size before it settles, which makes the icon
                  // pop.
                  waiting.SetScale(Eased(Ease::OutBack, progress));
                }
              },
      });
  return flight;
}

}  // namespace

void AddFeedback(MainScene& main) {
  ViewManager& views = main.views;
  Object& layer = Layer(main.root, "feedback", order::kEffects);

  // Both counters are dereferenced here, so `AddHud` has to run first.
  views.goldEffect = CurrencyFlight(layer, "goldEffect", kCoinIcon, *views.gameCoinValue);
  views.diamondEffect = CurrencyFlight(layer, "diamondEffect", kDiamondIcon, *views.gameMoneyValue);

  Object& toasts = Box(layer, "promptContent", Top(0, kToastsTop, 540, 400));
  toasts.Add<ColumnLayout>(LineOptions{.spacing = 8, .align = anchor::kTop});
  views.promptContent = toasts;
  views.promptTemplate = BuildToast;
}

}  // namespace lw
