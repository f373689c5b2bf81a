// The two rows that can end the column of shafts: the offer of a new shaft, and a barrier.
#include "scenes/mine/mine_effects.h"
#include "scenes/mine/mine_parts.h"
#include "views/mine/shaft_barrier_view.h"
#include "views/mine/shaft_lock_view.h"

namespace lw::mine {
namespace {

using namespace kit;
using namespace theme;

// The barrier's wall also takes this size, so a change here alters both rows and the barrier's
// picture.
constexpr Vec2 kRowSize{kScreenSize.x, 190};
constexpr float kButtonWidth = 276;

// The box btn1 holds both the button and the pointing hand, so whatever moves or hides the box
// takes the hand along. The view needs three handles: the box, the button and its price text.
void AddUnlockButton(Object& row, ShaftLockView& view) {
  view.btn1 = Box(row, "btn1", Sized(kButtonWidth, kPriceButtonHeight));
  const PricedButton unlock =
      StripPriceButton(*view.btn1, "unlockBtn", "NewShaft", "price", kDarkStrip, Inset());
  view.unlockBtn = unlock.button.Calls(view, &ShaftLockView::UnlockClick);
  view.valueText = unlock.price;
  unlock.price.object().SetName("valueText");
  view.hand = Picture(*view.btn1, "hand", "textures/hand", BottomRight(-18, -50, 72, 88)).object();
  view.hand->Add<IdleMotion>(IdleMotion::Kind::Bob, 7.0F, 0.9F);
}

// The button lies 150 right of the row's middle and is 276 wide, so it covers 12 to 288, while
// btn1 as placed here covers -138 to 138. The two overlap between 12 and 138.
void AddDiscountButton(Object& row, ShaftLockView& view) {
  const PricedButton ad = PriceButton(row, "btn2", Tint::Purple, "ShaftAdDiscount", "Icon/icon_video",
                                      At(150, 0, kButtonWidth, kPriceButtonHeight));
  view.btn2 = ad.button.Calls(view, &ShaftLockView::ShowADReward).object();
  view.adcount = ad.price;
  ad.price.object().SetName("adcount");
}

}  // namespace

void BuildLockRow(Object& row) {
  row.Sized(kRowSize.x, kRowSize.y).Add<Cull>();
  auto& view = row.Add<ShaftLockView>();
  Panel(row, "survey", "mine/survey", Sized(616, 134));
  // The discount button goes in before the unlock button, so that the latter is drawn in front
  // where they overlap. Swapping the calls would put the discount on top.
  AddDiscountButton(row, view);
  AddUnlockButton(row, view);
}

void BuildBarrierRow(Object& row) {
  // The wall hangs 14 units lower than the row itself. The culling margin of 20 covers that, so
  // the row isn't dropped while the wall's edge is still in view.
  row.Sized(kRowSize.x, kRowSize.y).Add<Cull>(20.0F);
  auto& view = row.Add<ShaftBarrierView>();
  Object& wall = Panel(row, "wall", "mine/barrier", At(0, -14, kRowSize.x, kRowSize.y)).object();

  Object& dynamite = Picture(wall, "dynamite", "mine/dynamite", At(-250, 10, 90, 120)).object();
  // An empty box of no size gives the sparks a single point to start from, 8 units below the top
  // edge of the 120 high picture.
  view.fuse = Box(dynamite, "fuse", At(24, 52, 0, 0));
  view.fuse->Add<Particles>(FuseSparks());

  Object& sign = Panel(wall, "sign", "mine/sign", At(-78, 0, 230, kPriceButtonHeight)).object();
  Caption(sign, "BarrierName", Outlined(), Top(0, 10, 184, 36));
  view.timeTxt = Amount(sign, "timeTxt", "Icon/icon_clock", Outlined(), Bottom(0, 16, 184, 36)).text;

  // Both ways to clear the barrier use this one place. The ad button is added later and so covers
  // the paid one while both are active.
  constexpr Place kButton = At(184, 0, 260, kPriceButtonHeight);
  const PricedButton pay = StripPriceButton(wall, "barrierBtn", "BarrierClear", "price", kDarkStrip, kButton);
  view.barrierBtn = pay.button.Calls(view, &ShaftBarrierView::BarrierClick);
  view.costPanel = pay.button.object();
  view.valueTxt = pay.price;
  pay.price.object().SetName("valueTxt");
  view.adBtn = AdButton(wall, "adBtn", "BarrierAd", kButton)
                   .button.Calls(view, &ShaftBarrierView::AdBtnClick)
                   .object();
}

}  // namespace lw::mine
