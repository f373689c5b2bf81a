/*
 * Builds the window that asks for a yes before a boost is bought. The view gets the icon, the text
 * and the price to fill in, and both buttons are also listed as guide targets.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/shop/confirm_win_view.h"

namespace lw {

using namespace kit;
using namespace theme;

void AddBoostConfirmDialog(MainScene& main) {
  Object& window = main.AddWindow("confirmWin");
  const DialogParts dialog = Dialog(window, "BoostConfirmTitle", {560, 640});
  auto& view = window.Add<ConfirmWinView>();
  Object& body = dialog.body;

  Object& stage = Panel(body, "stage", "shop/showcase", Top(0, 0, 488, 240)).object();
  Rays(stage, kGold.WithAlpha(0.7F), At(0, 6, 220, 220));
  view.icon = Picture(stage, "icon", {}, At(0, 14, 160, 160));
  view.icon->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 5.0F, 2.0F);
  view.infoText = Label(body, "infoText", Wrapped(Ink()), Top(0, 250, 480, 76));

  Object& price = Panel(body, "price", kWell, Top(0, 336, 420, 84)).object();
  // The caption ends 5 left of the middle and the amount starts 7 right of it. With one aligned
  // right and the other left, they read as one line whatever their lengths.
  Caption(price, "BoostConfirmPrice", Ink(kHeadingSize, Align::Right), At(-100, 0, 190, 50));
  view.valueText =
      Amount(price, "valueText", kDiamondIcon, Ink(kTitleSize, Align::Left), At(102, 0, 190, 56)).text;

  Button& yes = TextButton(body, "confirmBtn", Tint::Green, "BoostConfirmYes", Bottom(0, 4, 300, 92)).button;
  main.guideTargets.confirmBtn = yes.Calls(view, &ConfirmWinView::Yes).object();
  main.guideTargets.confirmWinCloseBtn = dialog.close.Calls(view, &ConfirmWinView::Close).object();
  main.views.confirmWin = window;
}

}  // namespace lw
