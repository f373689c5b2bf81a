/*
 * Builds the window that shows what was earned while the player was away, with one button that
 * collects it and one that does so with an ad. The view on the window receives the texts to fill
 * in, and the taps go to its methods.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/offline_gain_view.h"

namespace lw {

using namespace kit;
using namespace theme;

void AddOfflineDialog(MainScene& main) {
  Object& window = main.AddWindow("offlineView");
  const DialogParts dialog = Dialog(window, "OfflineTitle", {620, 660});
  auto& view = window.Add<OfflineGainView>();
  Object& body = dialog.body;

  Picture(body, "picture", "textures/offline", Top(0, 0, 548, 250));
  view.awayText = Label(body, "awayText", Wrapped(Ink()), Top(0, 260, 540, 74));
  Object& well = Panel(body, "reward", kWell, Top(0, 344, 400, 96)).object();
  view.rewardText = Amount(well, "rewardText", kCoinIcon, Outlined(48, Align::Center, kGold), Inset(12)).text;

  TextButton(body, "btnCollect", Tint::Green, "OfflineCollect", BottomLeft(0, 0, 230, 92))
      .button.Calls(view, &OfflineGainView::Collect);
  // The label starts empty and is kept by the view, which supplies the words.
  const LabelledButton doubled = AdButton(body, "adBtn", "", BottomRight(0, 0, 300, 92));
  view.adBtn = doubled.button.Calls(view, &OfflineGainView::CollectWithAd);
  view.adBtnText = doubled.label;

  dialog.close.Calls(view, &OfflineGainView::Close);
  main.views.offlineView = window;
}

}  // namespace lw
