/*
 * Plays a toast's whole life as one routine that `Show` starts; with the default `duration` it
 * lasts 0.5 + 1 + 0.5 = 2 seconds.
 */
#include "views/prompt_view.h"

#include "engine/ui/text.h"

namespace lw {
namespace {

constexpr float kHoldSeconds = 1;

}  // namespace

void PromptView::Show(std::string_view msg) {
  infoText->SetText(msg);
  // Zero at once, so that the toast does not flash at full size before it grows.
  object().SetScale(0);
  Start(Appear());
}

Routine PromptView::Appear() {
  co_await Rescale(0, 1);
  co_await Seconds(kHoldSeconds);
  co_await Rescale(1, 0);
  object().Destroy();
}

Routine PromptView::Rescale(float from, float to) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += DeltaTime();
    object().SetScale(Lerp(from, to, elapsed / duration));
    co_await NextFrame();
  }
}

}  // namespace lw
