/*
 * Builds the window that lists the running boosts above the owned ones. Both parts sit on one
 * scrolling page: AddRunning fills a head of fixed height, and AddOwned starts a column below it
 * that grows with its rows. The rows and tiles are not made here. BuildOwnedRow and
 * BuildRunningTile are handed to BoostsView as builders, along with the containers that they
 * belong in.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/shop/boost_item_view.h"
#include "views/dialogs/shop/boost_using_view.h"
#include "views/dialogs/shop/boosts_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWidth = BoostsView::kPageWidth;
// Four tiles and three gaps of 6 are 498 wide, and two rows are 242 high, which is just the 258 of
// the well less its inset of 8 on both sides.
constexpr Vec2 kRunningSize{120, 118};
// One for every multiple that is on offer.
constexpr int kRunningSlots = 8;
constexpr TextStyle kEmptyNote = Wrapped(Ink(kBodySize - 2, Align::Center, kFadedInk));

void BuildOwnedRow(Object& row) {
  row.SetSize({kWidth, 122});
  auto& view = row.Add<BoostItemView>();
  Panel(row, "card", kCard, Inset());
  view.icon = Picture(row, "icon", {}, Left(14, 3, 96, 96));
  view.nameText = Label(row, "nameText", Ink(kBodySize, Align::Left), TopLeft(124, 10, 210, 34));
  view.duration =
      Amount(row, "duration", "Icon/icon_clock", Ink(kSmallSize, Align::Left), TopLeft(124, 46, 210, 28))
          .text;
  view.left = Label(row, "left", Ink(kSmallSize, Align::Left, kGain), TopLeft(124, 77, 210, 28));
  TextButton(row, "btnUse", Tint::Green, "BoostUse", Right(18, 2, 150, 74))
      .button.Calls(view, &BoostItemView::Use);
}

void BuildRunningTile(Object& tile) {
  tile.SetSize(kRunningSize);
  auto& view = tile.Add<BoostUsingView>();
  Plate(tile, "plate", Tint::Amber, Inset());
  view.icon = Picture(tile, "icon", {}, Top(0, 4, 70, 70));
  view.icon->object().Add<IdleMotion>(IdleMotion::Kind::Throb, 0.05F, 1.0F);
  Object& pill = Panel(tile, "pill", kBlank, Bottom(0, 5, 112, 40)).object();
  pill.Get<Image>()->color = kNight;
  view.duration = Label(pill, "duration", Wrapped(Ink(16, Align::Center, kWhite)), Inset({2, 0, 2, 0}));
}

// Used for the empty slots and again for the running tiles. Sharing the options is what makes a
// tile land exactly on a slot.
Object& RunningGrid(Object& well, std::string name) {
  Object& grid = Box(well, std::move(name), Inset(8));
  grid.Add<GridLayout>(GridOptions{.columns = 4, .cell = kRunningSize, .spacing = Vec2(6), .padding = {}});
  return grid;
}

void AddRunning(BoostsView& view, Object& page) {
  Heading(page, "runningHeading", "BoostsRunning", Top(0, 0, 380, 56));
  Object& well = Panel(page, "running", kWell, Top(0, 58, kWidth, 258)).object();
  Object& slots = RunningGrid(well, "slots");
  for (int slot = 0; slot < kRunningSlots; ++slot)
    Panel(slots, "slot", kBlank, {}).color = kWhite.WithAlpha(0.2F);
  view.usingContent = RunningGrid(well, "usingContent");
  view.usingItem = BuildRunningTile;

  // Added last and as large as the well, so while it shows it covers the slots and the tiles.
  view.noneRunning = Panel(well, "noneRunning", kWell, Inset()).object();
  Picture(*view.noneRunning, "picture", "shop/hourglass", Top(0, 22, 120, 120));
  Caption(*view.noneRunning, "BoostsNoneRunning", kEmptyNote, Bottom(0, 22, 460, 84));
}

void AddOwned(BoostsView& view, Object& page) {
  constexpr float kTop = BoostsView::kHeadHeight;
  Heading(page, "ownedHeading", "BoostsOwned", Top(0, kTop - 56, 380, 56));
  // Starts with no height and is pinned by its top edge, so the fitted column grows downwards from
  // the end of the head. The offset is negative because y points up.
  view.content =
      page.AddChild("content").Anchored(anchor::kTop).Pivoted(anchor::kTop).At(0, -kTop).Sized(kWidth, 0);
  view.content->Add<ColumnLayout>(LineOptions{.spacing = 8, .padding = {0, 6, 0, 6}, .fit = true});
  view.item = BuildOwnedRow;

  // Kept outside the content, so the column does not count it as a row.
  view.noneOwned = Box(page, "noneOwned", Top(0, kTop + 50, kWidth, 290));
  Picture(*view.noneOwned, "picture", "shop/empty_rack", Top(0, 0, 300, 170));
  Caption(*view.noneOwned, "BoostsNoneOwned", kEmptyNote, Bottom(0, 20, 460, 84));
}

}  // namespace

void AddBoostsDialog(MainScene& main) {
  Object& window = main.AddWindow("boostsView");
  const DialogParts dialog = Dialog(window, "MenuBoosts", {kWidth + 84, 1000});
  auto& view = window.Add<BoostsView>();

  // The 98 left free at the bottom holds the button, which is 86 high, and a gap of 12.
  Object& page = ScrollPage(dialog.body, "page", Inset({6, 0, 6, 98}), BoostsView::kHeadHeight).content;
  view.scrollContet = page;
  page.SetName("scrollContet");
  AddRunning(view, page);
  AddOwned(view, page);
  TextButton(dialog.body, "btnGetBoosts", Tint::Blue, "BoostsGetMore", Bottom(0, 0, 360, 86))
      .button.Calls(view, &BoostsView::Open);

  main.guideTargets.boostListCloseBtn = dialog.close.Calls(view, &BoostsView::Close).object();
  main.views.boostsView = window;
}

}  // namespace lw
