// The sheets of the local store and the local offer wall.
#include "core/localize.h"
#include "scenes/kit/kit.h"
#include "scenes/services/screens.h"
#include "sdk/local/stand_ins.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kContentWidth = 520;
constexpr TextStyle kNote = Wrapped(Ink(kBodySize - 2, Align::Center, kFadedInk));

// The frame is 72 wider than the content, 520 + 72 = 592, which leaves 36 on each side if the body
// is centred. The close button takes the caller's name, so each sheet has its own name for it.
DialogParts Sheet(Object& screen, std::string_view titleKey, float height, std::string closeName) {
  BackdropBelowCounters(screen.Fill());
  const DialogParts sheet = Frame(screen, titleKey, {kContentWidth + 72, height});
  sheet.close.object().SetName(std::move(closeName));
  return sheet;
}

// A card with a picture on its left, and room for words on its right.
Object& ItemCard(Object& body, std::string_view picture) {
  Object& card = Panel(body, "item", kCard, Top(0, 8, kContentWidth, 190)).object();
  Object& plate = Plate(card, "plate", Tint::Blue, Left(18, 3, 150, 150)).object();
  Picture(plate, "picture", picture, Inset(10));
  return Box(card, "words", Inset({188, 18, 18, 24}));
}

}  // namespace

// Each of the three buttons reports to the store before the sheet goes: the close button and the
// cancel button end the purchase with false, the confirm button with true. A new way out of this
// sheet must call EndPurchase too, or the store is not told how the purchase ended.
void BuildPurchaseSheet(Object& screen, const sdk::Product& product) {
  const DialogParts sheet = Sheet(screen, "StoreSheetTitle", 500, "btnCloseStore");
  const std::string pack = "Icon/icon_diamond_" + product.name;
  // The count is the run of digits that the name starts with, so "500Diamonds" gives "500". A name
  // without a leading digit gives an empty count, and a name of digits alone is kept whole, since
  // substr accepts npos as the length.
  const std::string count = product.name.substr(0, product.name.find_first_not_of("0123456789"));
  // A pack without a picture of its own falls back to the plain diamond.
  Object& words = ItemCard(sheet.body, HasSprite(pack) ? pack : kDiamondIcon);
  Label(words, "product", Ink(kTitleSize), Top(0, 14, 310, 52)).SetText(Localize("StoreSheetProduct", count));
  Label(words, "price", Ink(42, Align::Center, kGain), Bottom(0, 12, 310, 60)).SetText("$" + product.price);
  Caption(sheet.body, "StoreSheetNote", kNote, Top(0, 210, kContentWidth, 84));

  // The callbacks outlive this function, so they look the store up when tapped and hold no
  // reference to `product`.
  const auto cancel = [] { sdk::Local().store.EndPurchase(false); };
  const auto confirm = [] { sdk::Local().store.EndPurchase(true); };
  const Place left = BottomLeft(0, 8, 240, kButtonHeight), right = BottomRight(0, 8, 264, kButtonHeight);
  ClosesScreen(sheet.close, screen, cancel);
  ClosesScreen(TextButton(sheet.body, "btnCancelPurchase", Tint::Red, "StoreSheetCancel", left).button,
               screen, cancel);
  ClosesScreen(TextButton(sheet.body, "btnConfirmPurchase", Tint::Green, "StoreSheetConfirm", right).button,
               screen, confirm);
}

// The label and the state of the green button are both read from HasOffer once, while the sheet is
// built. They do not follow later changes of the wall.
void BuildOfferWall(Object& screen) {
  sdk::LocalOfferWall& wall = sdk::Local().offerWall;
  const DialogParts sheet = Sheet(screen, "OfferWallTitle", 500, "btnCloseOffers");
  Object& words = ItemCard(sheet.body, "ads/canary_mascot");
  Caption(words, "OfferWallOffer", Wrapped(Ink()), Top(0, 4, 310, 84));
  Amount(words, "reward", kDiamondIcon, Ink(kTitleSize), Bottom(0, 4, 310, 52))
      .text.SetText(std::to_string(sdk::LocalOfferWall::kOfferReward));
  Caption(sheet.body, "OfferWallNote", kNote, Top(0, 210, kContentWidth, 84));

  Button& complete =
      TextButton(sheet.body, "btnCompleteOffer", Tint::Green,
                 wall.HasOffer() ? "OfferWallComplete" : "OfferWallDone", Bottom(0, 8, 340, kButtonHeight))
          .button;
  complete.SetInteractable(wall.HasOffer());
  ClosesScreen(sheet.close, screen, [&wall] { wall.Dismiss(); });
  // Completing comes before dismissing, so the wall knows of the finished offer by the time it
  // hears that the sheet is closing. The close button dismisses without completing.
  ClosesScreen(complete, screen, [&wall] {
    wall.CompleteOffer();
    wall.Dismiss();
  });
}

void BuildEarnedAlert(Object& screen, int amount) {
  const DialogParts sheet = Sheet(screen, "OfferEarnedTitle", 400, "btnCloseEarned");
  Amount(sheet.body, "earned", kDiamondIcon, Ink(56), Top(0, 12, kContentWidth, 90))
      .text.SetText(std::to_string(amount));
  Caption(sheet.body, "OfferWallNote", kNote, Top(0, 112, kContentWidth, 84));
  // Both buttons just close the alert, as the default report does nothing.
  ClosesScreen(sheet.close, screen);
  ClosesScreen(
      TextButton(sheet.body, "btnEarnedOk", Tint::Green, "OfferEarnedOk", Bottom(0, 8, 264, kButtonHeight))
          .button,
      screen);
}

}  // namespace lw
