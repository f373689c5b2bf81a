/*
 * Builds the store for diamonds: a scrolling grid of packs under an awning, and two cards at the
 * bottom that offer free diamonds. The packs are made by BuildPack, which is handed to
 * DiamondStoreView together with the grid's content. The free cards are fixed, so they are built
 * at once and their buttons call the view directly.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/shop/shop_parts.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/shop/diamond_item_view.h"
#include "views/dialogs/shop/diamond_store_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kPackSize{kTileWidth, 284};
constexpr Vec2 kFreeCardSize{291, 188};

void BuildPack(Object& tile) {
  auto& view = tile.Add<DiamondItemView>();
  // The whole card is the button, so the parts below are added to its face and a tap on the card
  // buys the pack.
  Object& face = OfferCard(tile, kPackSize).Calls(view, &DiamondItemView::Buy).object();

  Object& plate = Plate(face, "plate", Tint::Purple, Top(0, 12, 166, 152)).object();
  Rays(plate, kWhite.WithAlpha(0.6F), Sized(144, 144));
  view.icon = Picture(plate, "icon", {}, Inset(4));
  view.valueText = Amount(face, "valueText", kDiamondIcon, Ink(kHeadingSize), Top(0, 169, 166, 42)).text;
  view.priceText = Label(PriceTag(face, "price", Tint::Green), "priceText", Outlined(), Inset(kOnFace));
}

// Returns the room beside the picture.
Object& FreeCard(Object& card, std::string_view picture) {
  Picture(card, "picture", picture, TopLeft(16, 12, 88, 88));
  // On a card 291 wide the picture ends at 104 and this box runs from 111 to 279, so the two do
  // not touch.
  return Box(card, "words", TopRight(12, 12, 168, 88));
}

void AddFreeDiamonds(DiamondStoreView& view, Object& body) {
  const auto [width, height] = std::pair(kFreeCardSize.x, kFreeCardSize.y);
  // Both cards use the same place, so their buttons line up. The width is 291 - 32 = 259, which
  // leaves 16 on either side.
  const Place button = Bottom(0, 16, width - 32, 68);
  Heading(body, "freeHeading", "DiamondsFree", Bottom(0, height + 6, 420, 56));

  Object& ad = Panel(body, "ad", kCard, BottomLeft(3, 0, width, height)).object();
  // The number comes from the view's own constant, so the card cannot show a different one.
  Amount(FreeCard(ad, "Icon/icon_gift"), "reward", kDiamondIcon, Ink(kTitleSize), Inset())
      .text.SetText("+" + std::to_string(DiamondStoreView::kAdReward));
  AdButton(ad, "btnWatchAd", "WatchAD", button).button.Calls(view, &DiamondStoreView::WatchAD);

  Object& jobs = Panel(body, "jobs", kCard, BottomRight(3, 0, width, height)).object();
  Caption(FreeCard(jobs, "Icon/icon_task"), "DiamondsJobsHint", Wrapped(Ink(kSmallSize)), Inset());
  TextButton(jobs, "btnOfferWall", Tint::Blue, "OfferWallTitle", button)
      .button.Calls(view, &DiamondStoreView::OpenOfferWall);
}

}  // namespace

void AddDiamondStoreDialog(MainScene& main) {
  Object& window = main.AddWindow("diamondStore");
  const DialogParts dialog = Dialog(window, "DiamondsTitle", kLargestDialog);
  auto& view = window.Add<DiamondStoreView>();

  // The awning reaches down to 66 and the grid starts at 70, so the first row is clear of it
  // before any scrolling.
  view.content = ScrollGrid(dialog.body, "packs", Top(0, kAwningHeight + 6, 600, 600), 3, kPackSize).content;
  view.shopItem = BuildPack;
  Awning(dialog.body, "shop/awning_blue");
  AddFreeDiamonds(view, dialog.body);

  dialog.close.Calls(view, &DiamondStoreView::Close);
  main.views.diamondStore = window;
}

}  // namespace lw
