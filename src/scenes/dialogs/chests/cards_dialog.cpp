// The card collection.
#include "engine/anim/skeleton.h"
#include "scenes/dialogs/chests/card_tile.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/chests/card_item_view2.h"
#include "views/dialogs/chests/card_list_view.h"
#include "views/dialogs/chests/chest_looks.h"

namespace lw {

using namespace kit;
using namespace theme;

namespace {

// The rows below are sized to fit this: three tabs take 3 * 186 + 2 * 6 = 570, and the two buttons
// 2 * 284 + 20 = 588.
constexpr float kWidth = 600;

void AddPortrait(Object& parent, CarditemView2& view) {
  view.qualityImg = Panel(parent, "qualityImg", {}, Left(0, 0, 230, 280));
  Object& card = view.qualityImg->object();
  view.cardImg = Picture(card, "cardImg", {}, Top(0, 24, 168, 192));
  // The scale sits on a parent of the skeleton, so it holds whatever the view does to the
  // skeleton's own object.
  Object& ground = card.AddChild("ground").At(0, -66);
  ground.SetScale(1.7F);
  view.skeleton = ground.AddChild("skeleton").Add<Skeleton>();
  // Added after the picture and the skeleton, so that it lies over both, while the level label
  // still comes on top.
  view.lockImg = Panel(card, "lockImg", {}, Inset());
  view.lvText = Label(card, "lvText", Outlined(kTitleSize), Bottom(0, 20, 190, 48));
}

CarditemView2& BigCard(Object& body) {
  Object& big = Box(body, "itemBig", Top(0, 0, kWidth, 280));
  auto& view = big.Add<CarditemView2>();
  AddPortrait(big, view);

  // Beside the portrait's 230 this leaves a gap of 18 within the full width.
  constexpr float kColumn = 352;
  view.nameText = Label(big, "nameText", Ink(kTitleSize, Align::Left), TopRight(0, 0, kColumn, 44));
  view.qualityText =
      Label(big, "qualityText", Outlined(kBodySize, Align::Left), TopRight(0, 44, kColumn, 32));
  view.desText =
      Label(big, "desText", Wrapped(Ink(kSmallSize, Align::Left, kFadedInk)), TopRight(0, 78, kColumn, 80));
  Object& effect = Panel(big, "effect", kRow, TopRight(0, 162, kColumn, 50)).object();
  view.additionText =
      Label(effect, "additionText", Ink(kBodySize, Align::Center, kGain), Inset({10, 0, 10, 0}));

  // The copies bar and the locked hint share this corner and are alternatives. The hint is 112
  // high in a box of 280, so it starts at 168 and also runs over the effect row, which spans 162
  // to 212. Neither is hidden here; the choice is left to the view.
  const Place foot = BottomRight(0, 0, kColumn, 62);
  view.proGO = Box(big, "proGO", foot);
  Caption(*view.proGO, "CardCopies", Ink(18, Align::Left, kFadedInk), Top(0, 0, kColumn, 26));
  const LabelledBarParts copies =
      LabelledBar(*view.proGO, "proImg", "proText", 22, Bottom(0, 2, kColumn, 32));
  view.proImg = copies.fill;
  view.proText = copies.text;
  view.lockedHint = Panel(big, "lockedHint", kWell, BottomRight(0, 0, kColumn, 112)).object();
  Picture(*view.lockedHint, "chest", "chest/chest_2", Left(14, 0, 84, 84));
  Caption(*view.lockedHint, "CardLocked", Wrapped(Ink(22, Align::Left)), Inset({110, 8, 12, 8}));
  return view;
}

// The foot of each tab is tucked behind the grid's panel, out of which the chosen one rises.
void AddTabs(Object& body, CardListView& view) {
  // One icon for each tab. The lookup with at() throws if kTabs grows beyond this list.
  constexpr std::array kIcons{"Icon/icon_load", "Icon/icon_miners", "Icon/icon_transporters"};
  Object& tabs = Box(body, "tabs", Top(0, 312, kWidth, 88));
  tabs.Add<RowLayout>(LineOptions{.spacing = 6});
  for (int index = 0; index < CardListView::kTabs; ++index) {
    Object& tab = Box(tabs, Numbered("tab", index), Sized(186, 88));
    Image& face = Panel(tab, "image", Tinted("ui/button_", Tint::Grey), Inset());
    face.catchesTaps = true;
    auto& toggle = tab.Add<Toggle>();
    // All tabs name the same object as their group, which ties them together as one choice.
    toggle.group = tabs;
    // The mark is a blue face over the grey one. It is added before the icon and the caption,
    // which would otherwise be covered by it.
    toggle.mark = Panel(face.object(), "mark", Tinted("ui/button_", Tint::Blue), Inset()).object();
    Picture(face.object(), "icon", kIcons.at(index), TopLeft(10, 8, 44, 44));
    Caption(face.object(), Numbered("CardTab", index), Outlined(23), TopRight(10, 10, 120, 40));
    view.toggles.at(index) = toggle;
    view.images.at(index) = face.object();
  }
}

void AddGrid(Object& body, CardListView& view) {
  Object& well = Panel(body, "collection", kWell, Top(0, 370, kWidth + 12, 456)).object();
  well.Get<Image>()->catchesTaps = true;
  view.content = ScrollPage(well, "cards", Inset(4), 0).content;
  // Four columns need 4 * 140 + 3 * 8 = 584, and the page is 612 - 2 * 4 = 604 wide. The last
  // padding of 66 leaves room for the button that hangs 62 below a selected tile in the bottom
  // row; in other rows it overlaps the tiles beneath, as the line spacing is only 18.
  view.content->Add<GridLayout>(GridOptions{.columns = 4,
                                            .cell = kCardTileSize,
                                            .spacing = {8, 18},
                                            .padding = {0, 20, 0, kCardButtonRoom + 4},
                                            .fit = true});
  // Stores the function itself, not a tile: no card is built here, and the view makes its tiles
  // with it.
  view.cardItem = BuildCardTile;
}

// Returns the button without an action, so that the caller can chain Calls to it.
Button& LeadsTo(Object& row, std::string name, Tint tint, std::string_view icon, std::string_view key) {
  Button& button = BlankButton(row, std::move(name), tint, Sized(284, 88));
  Picture(button.object(), "icon", icon, Left(16, 4, 58, 58));
  Caption(button.object(), key, Outlined(27), Inset({80, 4, 14, 12}));
  return button;
}

}  // namespace

void AddCardsDialog(MainScene& main) {
  Object& window = main.AddWindow("cardsList");
  const DialogParts dialog = Dialog(window, "CardsTitle", kLargestDialog);
  auto& view = window.Add<CardListView>();
  view.itemBig = BigCard(dialog.body);
  // Must come before the grid. The tabs span 312 to 400 and the grid's panel starts at 370, so
  // being added later is what lets the panel cover their lowest 30.
  AddTabs(dialog.body, view);
  AddGrid(dialog.body, view);

  Object& row = Box(dialog.body, "buttons", Bottom(0, 0, kWidth, 88));
  row.Add<RowLayout>(LineOptions{.spacing = 20});
  LeadsTo(row, "btnGetChests", Tint::Blue, "Icon/icon_shop", "CardsShop")
      .Calls(view, &CardListView::OpenShop);
  view.chestBtn = LeadsTo(row, "chestBtn", Tint::Amber, "chest/chest_2", "CardsOpenChests")
                      .Calls(view, &CardListView::OpenChests)
                      .object();
  Badge(*view.chestBtn, "badge");

  dialog.close.Calls(view, &CardListView::Close);
  main.views.cardsList = window;
}

}  // namespace lw
