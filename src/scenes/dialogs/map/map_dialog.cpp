// The world map: five islands along a sea route, and the window that sells one.
#include "core/localize.h"
#include "core/numbered.h"
#include "data/config/l_mine_manager.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/map/mine_info_view.h"
#include "views/dialogs/map/mine_map_view.h"
#include "views/dialogs/map/mine_names.h"
#include "views/dialogs/map/unlock_win_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;
using Motion = IdleMotion::Kind;

// From the middle of the sea, in the order of the mines. The route in the sea's picture joins these.
constexpr std::array<Vec2, kAllMines.size()> kIslands{
    {{-148, -306}, {148, -146}, {-148, 22}, {148, 186}, {-148, 346}}};
// `AddIsland` sizes the picture with this and `AddLock` measures from its lower edge, so both
// follow a change here.
constexpr Vec2 kIslandSize{280, 220};

// The name card takes this place, and the sign of a locked island derives its width and height
// above the sea from it. The negative offset lets it hang 40 below the island.
Place SignPlace() { return Bottom(0, -40, 250, 76); }

Object& AddCard(Object& island, MineType mine) {
  Image& board = Panel(island, "card", kCard, SignPlace());
  // Part of the card hangs below the island's own rectangle. It catches taps itself so that they
  // don't fall through to the water behind.
  board.catchesTaps = true;
  Object& card = board.object();
  auto& view = card.Add<MineInfoView2>();
  view.mineType = mine;
  view.mineIcon = Picture(card, "mineIcon", "", Left(6, 3, 60, 60));
  view.mineName = Label(card, "mineName", Ink(22, Align::Left), TopLeft(72, 6, 168, 30));
  view.value = Amount(card, "value", kCoinIcon, Ink(21, Align::Left, kGain), TopLeft(72, 35, 168, 30)).text;

  view.forSale = Nudge(card, "forSale", Tint::Green, "Unlock", TopRight(-4, -40, 116, 46));
  return card;
}

Image& AddLock(Object& island, MineType mine) {
  Image& lock = Picture(island, "lock", "Icon/icon_lock", Sized(76, 76));
  const Place onIsland = SignPlace();
  // The sign is a child of the lock, a square of 76 in the middle of the island, so the island's
  // edge has to be worked out from that middle: -40 - 220 / 2 = -150.
  const float height = onIsland.offset.y - kIslandSize.y / 2;
  Object& sign = Panel(lock.object(), "sign", kPill, At(0, height, onIsland.size.x, 68)).object();
  Label(sign, "mineName", Outlined(22), Top(0, 5, 214, 30)).SetText(MineName(mine));
  Text& condition = Label(sign, "condition", Outlined(18, Align::Center, kGold), Bottom(0, 7, 214, 26));
  // A mine with no mine before it has no condition to name, and its line stays empty.
  if (const MineType before = LMineManager::GetPreMineType(mine); IsMine(before))
    condition.SetText(Localize("MapCondition", MineName(before)));
  return lock;
}

// Buttons, locks and cards are appended together, so one index means the same mine in all three
// lists, in the order of the caller's loop. An island added any other way must add to all three.
void AddIsland(Object& sea, MineMapView& view, MineType mine, Vec2 at) {
  const std::string name = Numbered("island", mine);
  Button& button =
      Tappable(Picture(sea, name, IslandPath(mine), At(at.x, at.y, kIslandSize.x, kIslandSize.y)));
  // The mine is captured by value because the parameter is gone when the tap comes. The view is
  // captured by reference; it sits on the window that also holds the button.
  view.buttons.emplace_back(button.Calls(view, [&view, mine] { view.GotoMine(mine); }));
  view.icons.emplace_back(AddLock(button.object(), mine));
  view.wins.emplace_back(AddCard(button.object(), mine));
}

// The whole bubble is the button. It is made after the islands, so it lies above them.
MineInfoView& AddHerePin(Object& sea) {
  Image& bubble = Picture(sea, "herePin", "map/pin", Top(0, -6, 190, 72));
  Object& pin = bubble.object();
  pin.Add<IdleMotion>(Motion::Bob, 4.0F, 1.4F);
  auto& view = pin.Add<MineInfoView>();
  view.mineIcon = Picture(pin, "mineIcon", "", TopLeft(9, 8, 42, 42));
  Caption(pin, "MapHere", Outlined(18), TopLeft(54, 6, 124, 26));
  view.mineName = Label(pin, "mineName", Ink(15), TopLeft(54, 30, 124, 20));
  view.btn = Tappable(bubble).Calls(view, &MineInfoView::BtnClick);
  return view;
}

// Called before the islands are made, which keeps the ship and the whale beneath them.
void AddSeaLife(Object& sea) {
  Picture(sea, "ship", "map/ship", At(130, -350, 120, 110))
      .object()
      .Add<IdleMotion>(Motion::Sway, 4.0F, 3.2F);
  Picture(sea, "whale", "map/whale", At(110, 384, 110, 80)).object().Add<IdleMotion>(Motion::Bob, 5.0F, 3.6F);
}

// A dialog within the map's window, hidden until it is needed. Island, description and price start
// empty, since they depend on the mine being sold.
Object& AddUnlockWindow(Object& map) {
  Object& window = Box(map, "unlockWin", Inset()).SetActive(false);
  const DialogParts dialog = Dialog(window, "UnlockTitle", {580, 640});
  auto& view = window.Add<UnlockWinView>();

  Object& sea = Plate(dialog.body, "sea", Tint::Blue, Top(0, 0, 508, 280)).object();
  Rays(sea, kWhite, Sized(270, 270));
  view.island = Picture(sea, "island", "", Sized(330, 260));
  view.desText = Label(dialog.body, "desText", Wrapped(Ink()), Top(0, 290, 500, 136));
  const PricedButton unlock =
      PriceButton(dialog.body, "unlockBtn", Tint::Green, "Unlock", kCoinIcon, Bottom(0, 0, 320, 104));
  view.unlockBtn = unlock.button.Calls(view, &UnlockWinView::UnlockBtnClick);
  // `PriceButton` makes the price text itself; here it gets the name this window uses and is
  // handed to the view.
  view.value = Named(unlock.price, "value");

  dialog.close.Calls(view, &UnlockWinView::Close);
  return window;
}

}  // namespace

void AddWorldMap(MainScene& main) {
  Object& window = main.AddWindow("worldMap");
  const DialogParts dialog = Dialog(window, "MapTitle", kLargestDialog);
  auto& view = window.Add<MineMapView>();

  Image& water = Panel(dialog.body, "sea", "map/sea", At(0, -2, 612, 940));
  // The water is one large button, and a scale of 1 keeps it from shrinking under a finger.
  Tappable(water).Calls(view, &MineMapView::EarthClick).pressedScale = 1;
  // The islands live in a box beside the water and not inside it, so they are no part of that
  // button.
  Object& sea = Box(dialog.body, "places", Inset());
  AddSeaLife(sea);
  // The size of `kIslands` follows `kAllMines`, so the index stays in range. A mine added without
  // a place would still compile and get a default one, so add both together.
  for (std::size_t i = 0; i < kAllMines.size(); ++i) AddIsland(sea, view, kAllMines[i], kIslands[i]);
  view.herePin = AddHerePin(sea);
  // Given the window and not the dialog's body, and made last, so it covers the entire map.
  view.unlockWin = AddUnlockWindow(window);

  dialog.close.Calls(view, &MineMapView::Close);
  main.views.worldMap = window;
}

}  // namespace lw
