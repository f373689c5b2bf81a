// The two small windows about a single chest: one sells it, the other announces a gift.
#include "scenes/dialogs/chests/chest_parts.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/chests/chest_info_view.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/dialogs/chests/gain_chest_view.h"

namespace lw {

using namespace kit;
using namespace theme;

namespace {

// The quality's number becomes part of the object name, the picture name and the text key, so
// renumbering CardQuality would also change which picture and caption a row gets. The copies and
// chance labels are handed back for the view to fill.
ChestInfoView::OddsRow OddsRow(Object& list, CardQuality quality) {
  Object& row = Panel(list, Numbered("odds", quality), kRow, Sized(500, 58)).object();
  Picture(row, "card", Numbered("chest/card_bg_", quality), Left(14, 0, 40, 48));
  Caption(row, Numbered("CardQuality", quality), Ink(kBodySize, Align::Left), Left(68, 0, 150, 40));
  return {row, Label(row, "copies", Ink(kBodySize, Align::Left), Left(226, 0, 80, 40)),
          Label(row, "chance", Ink(22, Align::Right, kGain), Right(18, 0, 170, 40))};
}

}  // namespace

void AddChestInfoDialog(MainScene& main) {
  Object& window = main.AddWindow("chestInfo");
  const DialogParts dialog = Dialog(window, "ChestInfoTitle", {580, 870});
  auto& view = window.Add<ChestInfoView>();
  Object& body = dialog.body;

  Object& showcase = Panel(body, "showcase", kBlank, Top(0, 0, 500, 330)).object();
  showcase.Get<Image>()->color = Color::Hex(0x3D3566);
  // The light is 460 high and the showcase 330, so without the clip its rays would spill over the
  // dialog.
  showcase.Add<Clip>();
  Radiance(showcase, "light", kGold, 1, Sized(460, 460));
  view.chestImg = Picture(showcase, "chestImg", {}, At(0, 20, 320, 262));
  view.heldText = Label(showcase, "heldText", Outlined(22, Align::Right), TopRight(14, 8, 170, 32));
  // Hangs from the body, not the showcase: it spans 286 to 374, and the clip would cut it off at
  // 330. Coming after the showcase, it lies over its lower edge.
  const BannerParts banner = ChestBanner(body, "chestTitle", "nameText", Top(0, 286, 400, 88));
  view.chestTitle = banner.picture;
  view.nameText = banner.name;

  view.contentsText = Label(body, "contentsText", Ink(), Top(0, 390, 500, 40));
  // Exactly high enough for three rows: 3 * 58 + 2 * 8 = 190. A fourth quality would need more
  // room.
  Object& list = Box(body, "odds", Top(0, 446, 500, 190));
  list.Add<ColumnLayout>(LineOptions{.spacing = 8, .align = anchor::kTop});
  for (const auto quality : {CardQuality::Rare, CardQuality::Epic, CardQuality::Legendary}) {
    view.odds[quality] = OddsRow(list, quality);
  }

  const PricedButton buy = PriceButton(body, "btnBuy", Tint::Green, "ChestBuy", kDiamondIcon,
                                       Bottom(0, 6, 280, kPriceButtonHeight));
  buy.button.Calls(view, &ChestInfoView::Buy);
  view.value = Named(buy.price, "value");
  dialog.close.Calls(view, &ChestInfoView::Close);
  main.views.chestInfo = window;
}

void AddGainChestPopup(MainScene& main) {
  Object& window = main.AddWindow("gainChest");
  auto& view = window.Add<GainChestView>();

  // Outside the scene and added first, so it lies beneath everything else and stays when the scene
  // is hidden. No action is attached to it here.
  view.shield = TapArea(window, "shield", Inset()).object();
  Object& scene = Box(window, "bgGO", Inset());
  view.bgGO = scene;
  Curtain(scene);
  Radiance(scene, "light", kGold, 2, At(0, 90, 560, 560));
  Caption(scene, "GainChestTitle", Outlined(48), At(0, 390, 620, 70));
  const BannerParts banner = ChestBanner(scene, "typeImg", "titleText", At(0, -140, 400, 88));
  view.typeImg = banner.picture;
  view.titleText = banner.name;
  view.desText = Label(scene, "desText", Wrapped(Outlined(kHeadingSize)), At(0, -248, 620, 96));
  Invitation(scene, "ChestTapToTake", At(0, -360, 600, 44));
  // Covers the whole window and comes last in the scene, so a tap on the words or the banner also
  // counts as taking the chest.
  TapArea(scene, "btnTake", Inset()).Calls(view, &GainChestView::Click);

  // The chest stands outside the scene, so the view can hide the curtain, light and words and keep
  // the chest in sight. Its stand shares the light's centre at (0, 90), and the picture can move
  // relative to that point.
  view.chestImg = Picture(window.AddChild("stand").At(0, 90), "chestImg", {}, Sized(410, 336));
  // Read once, while the window is being built, so main.chestButton has to be set before this
  // function runs.
  view.target = main.chestButton;
  view.chestBtn = main.chestButton;
  main.views.gainChest = window;
}

}  // namespace lw
