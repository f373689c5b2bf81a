// The chest carousel, its pages, and the cards that are dealt over it.
#include "scenes/dialogs/chests/chest_parts.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/chests/card_item_view3.h"
#include "views/dialogs/chests/chest_item_view.h"
#include "views/dialogs/chests/chest_view.h"
#include "views/win_animation.h"

namespace lw {

using namespace kit;
using namespace theme;

namespace {

// The halo, the closed chest and the burst share this height as their middle, so moving it moves
// them together.
constexpr float kChestY = 70;
// The places of the dealt cards are counted from here.
constexpr float kDealOriginY = 250;

// The template of one page of the carousel. The glow, the chest and the burst stand on one child,
// the name and counter on another, so the view can switch the face of a closed chest without
// touching the chest itself.
void BuildPage(Object& page) {
  auto& view = page.Add<ChestItemView>();
  view.group = page.Add<CanvasGroup>();

  Object& stand = page.AddChild("stand");
  view.stand = stand;
  const Place halo = At(0, kChestY, 560, 560);
  // They are kept by position, plain first and legendary last, so the order here matters to
  // whoever indexes the list. All three start hidden in the same place.
  view.effects = {Radiance(stand, "plainEffect", Color::Hex(0xBFE6FF), 1, halo).SetActive(false),
                  Radiance(stand, "fineEffect", Color::Hex(0xE08BFF), 2, halo).SetActive(false),
                  Radiance(stand, "legendaryEffect", kGold, 3, halo).SetActive(false)};
  view.chestImg = Picture(stand, "chestImg", {}, At(0, kChestY, 410, 336));
  view.chestImg->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 7.0F, 2.2F);
  Tappable(*view.chestImg).Calls(view, &ChestItemView::Open);
  // The open picture is 64 taller and sits 32 higher, which keeps the base still when one replaces
  // the other: 70 - 168 and 102 - 200 both put the lower edge at -98.
  view.openImg = Picture(stand, "openImg", {}, At(0, kChestY + 32, 410, 400));
  view.burst = Fireworks(stand, "burst", At(0, kChestY, 0, 0));

  Object& closed = page.AddChild("closedFace");
  view.closedFace = closed;
  const BannerParts banner = ChestBanner(closed, "chestTitleImg", "nameText", At(0, -170, 400, 88));
  view.chestTitleImg = banner.picture;
  view.nameText = banner.name;
  Object& counter = Panel(closed, "counter", kWell, At(0, -256, 150, 62)).object();
  view.valueText = Amount(counter, "valueText", "Icon/icon_chest", Outlined(kTitleSize), Inset(8)).text;
}

void BuildDealtCard(Object& tile) {
  auto& view = tile.Add<CardItemView3>();
  tile.Add<CanvasGroup>();

  // Each card goes to the front of the list, so the order ends up reversed: the upright one, added
  // last and lying on top, is `bgImg[0]`, and the one leaning by -5 is `bgImg[2]`.
  for (const float lean : {-5.0F, 4.0F, 0.0F}) {
    Image& card = Panel(tile, "bgImg", {}, Sized(168, 204));
    card.object().SetRotation(lean);
    view.bgImg.insert(view.bgImg.begin(), card);
  }
  // What the card shows hangs on the upright card and not on the tile, so it moves and hides with
  // that card.
  Object& face = view.bgImg.front()->object();
  view.cardImg = Picture(face, "cardImg", {}, Top(0, 12, 118, 135));
  view.lockImg = Panel(face, "lockImg", {}, Inset());
  view.lvText = Label(face, "lvText", Outlined(22, Align::Left), BottomLeft(14, 40, 74, 28));
  view.countText = Label(face, "countText", Outlined(32, Align::Right, kGold), BottomRight(12, 38, 70, 40));
  const LabelledBarParts copies = LabelledBar(face, "proImg", "proText", 19, Bottom(0, 11, 144, 28));
  view.proImg = copies.fill;
  view.proText = copies.text;

  // The negative offset lets the tag stick out 22 above the card's top edge.
  view.levelUpImg = Tag(face, "levelUpImg", Tint::Red, Top(0, -22, 124, 42)).SetActive(false);
  view.levelUpImg->Add<IdleMotion>(IdleMotion::Kind::Sway, 4.0F, 1.1F);
  view.levelUpText = Label(*view.levelUpImg, "levelUpText", Outlined(kSmallSize), Inset({8, 2, 8, 9}));
  view.sparkle = Sparks(tile, "sparkle", Sized(130, 160));
}

void AddControls(Object& window, ChestView& view) {
  Object& controls = Box(window, "controls", Inset());
  view.controls = controls;
  Caption(controls, "ChestsTitle", Outlined(48), At(0, 420, 480, 70));
  Invitation(controls, "ChestTapToOpen", At(0, -350, 600, 44));
  // The arrows stand level with the counter that `BuildPage` places at y -256, one on either side
  // of it.
  view.preBtn = IconButton(controls, "preBtn", Tint::Blue, "Icon/icon_arrow_left", At(-150, -256, 84, 80))
                    .Calls(view, &ChestView::Previous)
                    .object();
  view.nextBtn = IconButton(controls, "nextBtn", Tint::Blue, "Icon/icon_arrow_right", At(150, -256, 84, 80))
                     .Calls(view, &ChestView::Next)
                     .object();
  CloseButton(controls, "btnClose", At(300, 420, 68, 68)).Calls(view, &ChestView::Close);
}

}  // namespace

void AddChestsDialog(MainScene& main) {
  Object& window = main.AddWindow("chests");
  window.Add<WinAnimation>();
  auto& view = window.Add<ChestView>();
  Curtain(window);
  view.content = window.AddChild("content");
  // The view gets the builder here and not a finished page, as it does for the dealt cards below.
  view.chestItem = BuildPage;
  AddControls(window, view);

  // Added after the pages and the controls, so the deal lies over both. It stays hidden until the
  // view starts one.
  Object& deal = window.AddChild("cardContent").At(0, kDealOriginY).SetActive(false);
  view.cardContent = deal;
  view.cardItem = BuildDealtCard;
  // The negative offset cancels the origin of the parent: 250 - 250 puts the layer back in the
  // middle of the window, where it covers the whole screen.
  TapArea(deal, "dealLayer", At(0, -kDealOriginY, kScreenSize.x, kScreenSize.y))
      .Calls(view, &ChestView::Click);
  view.finishHint = Invitation(deal, "ChestTapToGoOn", At(0, -660, 600, 44));
  main.views.chests = window;
}

}  // namespace lw
