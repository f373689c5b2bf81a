/*
 * Builds the shop: one scrolling page with a stall at the top, followed by a banner and a shelf
 * each for boosts, skill points and chests. The shelves start empty, and ShopView gets them
 * together with one tile builder for each kind of offer. Boost and chest tiles share their terms
 * through AddOfferTerms, while the points tile has its own layout because it can be bought in two
 * ways. Just the first banner and shelf get their final depth here.
 */
#include "core/i18n.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/shop/shop_parts.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/chests/chest_shop_item_view.h"
#include "views/dialogs/shop/boost_shop_item_view.h"
#include "views/dialogs/shop/shop_view.h"
#include "views/dialogs/shop/skillpoint_shop_item_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kBoostOfferSize{kTileWidth, 262};
constexpr Vec2 kPointsOfferSize{kTileWidth, 364};
constexpr Vec2 kChestOfferSize{kTileWidth, 250};
constexpr float kStallHeight = 190;
// The page slides away under the awning's scalloped edge.
constexpr float kTuckedUnder = 26;

// The name, the limit and both kinds of price tag. The picture and the words of the free tag are left to add.
void AddOfferTerms(Object& face, OfferTile& offer, Tint free) {
  offer.nameText = Label(face, "nameText", Ink(kSmallSize), Top(0, 8, 170, 30));
  offer.limit = Label(face, "limit", Ink(17, Align::Center, kFadedInk), Bottom(0, 68, 170, 22));
  // Both tags sit in the same place at the bottom of the card, so no more than one of them should
  // show at a time. The offer keeps both to choose from.
  offer.normalPanel = PriceTag(face, "normalPanel", Tint::Green);
  offer.priceText = Amount(*offer.normalPanel, "priceText", kDiamondIcon, Outlined(), Inset(kOnFace)).text;
  offer.adPanel = PriceTag(face, "adPanel", free);
}

void BuildBoostOffer(Object& tile) {
  auto& view = tile.Add<BoostShopItemView>();
  Object& face = OfferCard(tile, kBoostOfferSize).Calls(view, &BoostShopItemView::Buy).object();
  AddOfferTerms(face, view, Tint::Purple);
  // The glow goes in before the icon, so it lies behind it.
  Picture(face, "glow", "fx/glow", Top(0, 20, 150, 136)).color = kGold;
  view.icon = Picture(face, "icon", {}, Top(0, 36, 104, 104));
  view.duration = Amount(face, "duration", "Icon/icon_clock", Ink(kSmallSize + 2), Top(0, 141, 170, 30)).text;
  // The words go on the ad tag and carry their own i18n component with the key "Free", as Amount
  // itself has just been given a picture.
  Text& free = Amount(*view.adPanel, "free", "Icon/icon_video", Outlined(), Inset(kOnFace)).text;
  free.object().Add<i18n>("Free");
}

void BuildChestOffer(Object& tile) {
  auto& view = tile.Add<ChestShopItemView>();
  Object& face = OfferCard(tile, kChestOfferSize).Calls(view, &ChestShopItemView::Buy).object();
  AddOfferTerms(face, view, Tint::Amber);
  view.icon = Picture(face, "icon", {}, Top(0, 32, 156, 130));
  // Unlike the free tag of a boost, this one has no video icon.
  Caption(*view.adPanel, "Free", Outlined(), Inset(kOnFace));
}

// Does not use OfferCard: the card has two buttons of its own, so it must not be tappable as a
// whole. It therefore sets its size itself.
void BuildPointsOffer(Object& tile) {
  tile.SetSize(kPointsOfferSize);
  auto& view = tile.Add<SkillpointShopItemView>();
  Panel(tile, "card", kCard, Inset());
  view.title = Label(tile, "title", Ink(kSmallSize - 2), Top(0, 8, 170, 30));
  Picture(tile, "glow", "fx/glow", Top(0, 20, 150, 130)).color = kGold;
  view.skillpointIcon = Picture(tile, "skillpointIcon", {}, Top(0, 38, 96, 96));
  view.tenTimes = Picture(tile, "tenTimes", "shop/ten_times", TopRight(10, 70, 66, 66));

  Object& held = Panel(tile, "held", kRow, Top(0, 142, 162, 82)).object();
  Caption(held, "ShopYouHave", Ink(16, Align::Center, kFadedInk), Top(0, 2, 150, 22));
  const AmountParts points = Amount(held, "skillpointValue", {}, Ink(19), Top(0, 24, 150, 26));
  // The same points picture may be needed twice, large above and small beside the count, so the
  // view gets both images.
  view.skillpointIcon2 = Named(points.icon, "skillpointIcon2");
  view.skillpointValue = points.text;
  view.goldValue = Amount(held, "goldValue", kCoinIcon, Ink(19), Top(0, 51, 150, 26)).text;

  // The gold button spans 74 to 130 from the bottom and the diamond button 14 to 70, which leaves
  // a gap of 4. The panel above ends 10 higher than the gold button.
  view.goldBtn = BlankButton(tile, "goldBtn", Tint::Amber, Bottom(0, 74, 162, 56))
                     .Calls(view, &SkillpointShopItemView::BuyByGold);
  view.goldCost = Amount(view.goldBtn->object(), "goldCost", kCoinIcon, Outlined(23), Inset(kOnFace)).text;
  view.diamondBtn = BlankButton(tile, "diamondBtn", Tint::Green, Bottom(0, 14, 162, 56))
                        .Calls(view, &SkillpointShopItemView::BuyByDiamond);
  view.diamondCost =
      Amount(view.diamondBtn->object(), "diamondCost", kDiamondIcon, Outlined(23), Inset(kOnFace)).text;
}

// Places a child by how far its top edge is below the top of the page. The depth is positive
// downwards and is negated because y points up. With the pivot at the top, a change of height
// moves just the lower edge.
Object& Hanging(Object& page, std::string name, float depth, float height) {
  return page.AddChild(std::move(name))
      .Anchored(anchor::kTop)
      .Pivoted(anchor::kTop)
      .At(0, -depth)
      .Sized(kShelfWidth, height);
}

Object& Banner(Object& page, std::string name, std::string_view key, std::string_view hintKey,
               float depth = 0) {
  Object& banner = Hanging(page, std::move(name), depth, ShopView::kBannerHeight);
  Heading(banner, "ribbon", key, Top(0, 8, 420, 56));
  Caption(banner, hintKey, Ink(kSmallSize, Align::Center, kFadedInk), Bottom(0, 6, kShelfWidth, 28));
  return banner;
}

// Starts with no height and lets the grid fit it to its rows. Three tiles of 190 take 570 of the
// 594, which leaves 24 for the two gaps between them.
Object& Shelf(Object& page, std::string name, Vec2 cell, float depth = 0) {
  Object& shelf = Hanging(page, std::move(name), depth, 0);
  shelf.Add<GridLayout>(GridOptions{
      .columns = 3, .cell = cell, .spacing = Vec2(kGap), .padding = {0, 0, 0, kGap}, .fit = true});
  return shelf;
}

void AddStall(Object& page) {
  Object& stall = Panel(page, "stall", "shop/stall", Top(0, 0, kShelfWidth, kStallHeight)).object();
  Caption(stall, "ShopGreeting", Wrapped(Ink(kSmallSize)), TopLeft(196, 52, 196, 74));
}

}  // namespace

void AddShopDialog(MainScene& main) {
  Object& window = main.AddWindow("shopView");
  const DialogParts dialog = Dialog(window, "MenuShop", kLargestDialog);
  auto& view = window.Add<ShopView>();

  // The page starts at 64 - 26 = 38, while the awning hangs down to 66, so the top 28 of the page
  // lie beneath it.
  const ScrollParts page = ScrollPage(dialog.body, "page", Inset({0, kAwningHeight - kTuckedUnder, 0, 0}), 0);
  Awning(dialog.body, "shop/awning_red");
  view.content = page.content;
  view.viewport = page.area.object();

  AddStall(page.content);
  Banner(page.content, "banner1", "MenuBoosts", "ShopBoostsHint", kStallHeight);
  view.content1 = Shelf(page.content, "content1", kBoostOfferSize, kStallHeight + ShopView::kBannerHeight);
  // From here on the depth stays at 0. The right place depends on how many rows the shelves above
  // hold, which is not known yet, so the view is given these banners as well as their shelves.
  view.banner2 = Banner(page.content, "banner2", "ShopPoints", "ShopPointsHint");
  view.content2 = Shelf(page.content, "content2", kPointsOfferSize);
  view.banner3 = Banner(page.content, "banner3", "ShopChests", "ShopChestsHint");
  view.content3 = Shelf(page.content, "content3", kChestOfferSize);
  view.shopItem = BuildBoostOffer;
  view.skillpointItem = BuildPointsOffer;
  view.chestItem = BuildChestOffer;

  main.guideTargets.boostShopCloseBtn = dialog.close.Calls(view, &ShopView::Close).object();
  main.views.shopView = window;
}

}  // namespace lw
