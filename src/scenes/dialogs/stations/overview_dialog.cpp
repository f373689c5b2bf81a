/*
 * Builds the window that lists the stations of the mine: three totals at the top of a scrolling
 * page, three stacks of rows below them, and a button across the frame's lower edge.
 * `AddMineOverview` lays out the fixed parts and stores handles to them in `MineOverviewView`. It
 * makes no rows itself: the view gets `BuildManagedRow` and `BuildVacantRow` as functions, and
 * each of these adds its own cell view to the row it is given and fills in that view's handles.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/stations/station_parts.h"
#include "views/dialogs/stations/mine_overview_view.h"
#include "views/dialogs/stations/overview_cell_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWidth = kManagerCardSize.x;
constexpr float kRowHeight = MineOverviewView::kRowHeight;
// The height above the shafts is made up of the totals and two rows, so the totals get what the
// rows leave.
constexpr float kTotalsHeight = MineOverviewView::kHeightAboveShafts - 2 * kRowHeight;

struct RowParts {
  Object& header;
  Text& station;
  Object& manager;
};

// A coloured header with the station's name, above the box for its manager.
RowParts StationRow(Object& row, std::string textName, Tint tint) {
  row.Sized(kWidth, kRowHeight);
  Object& card = Panel(row, "card", kCard, Inset({0, 2, 0, 6})).object();
  Object& header = Plate(card, "header", tint, Top(0, 0, kWidth, 52)).object();
  Text& station = Label(header, std::move(textName), Outlined(kBodySize, Align::Left), Left(18, 0, 360, 44));
  return {header, station, Box(card, "manager", Bottom(0, 2, kWidth, kManagerCardSize.y))};
}

void BuildManagedRow(Object& row) {
  auto& view = row.Add<OverviewCellView>();
  const RowParts parts = StationRow(row, "info", Tint::Blue);
  view.info = parts.station;
  view.extractionPanel = Box(parts.header, "extractionPanel", Right(18, 0, 190, 44));
  view.extraction =
      Amount(*view.extractionPanel, "extraction", kCoinIcon, Outlined(23, Align::Right), Inset()).text;

  // The profile ends at 134 + 300 = 434 of the 600 units, and the button below starts at 600 - 12
  // - 146 = 442, so a wider button would run into the text.
  const SkillLines skill = ManagerProfile(parts.manager, view, "effect", "duration");
  view.effect = skill.effect;
  view.duration = skill.duration;
  view.bufBtn =
      MenuButton(parts.manager, "bufBtn", Tint::Amber, "Icon/icon_bolt", "SkillStart", Right(12, 2, 146, 108))
          .button.Calls(view, &OverviewCellView::BuffClick);
}

void BuildVacantRow(Object& row) {
  const RowParts parts = StationRow(row, "name", Tint::Grey);
  row.Add<OverviewCellUnassignedView>().name = parts.station;
  Vacancy(parts.manager, "vacancy", "OverviewVacant");
}

Text& Total(Object& totals, std::string name, std::string_view key, std::string_view icon, float x) {
  Object& tile = Panel(totals, "total", kWell, Top(x, 4, 180, 168)).object();
  Caption(tile, key, Ink(22, Align::Center, kFadedInk), Top(0, 8, 164, 32));
  Picture(tile, "icon", icon, Top(0, 42, 72, 72));
  return Label(tile, std::move(name), Ink(27), Bottom(0, 10, 164, 40));
}

// In the order in which the ore travels.
void AddTotals(Object& page, MineOverviewView& view) {
  constexpr float kPitch = 210;
  Object& totals = Box(page, "totals", Top(0, 0, kWidth, kTotalsHeight));
  view.transportation3 = Total(totals, "transportation3", "OverviewShafts", "Icon/icon_mining", -kPitch);
  view.transportation2 = Total(totals, "transportation2", "OverviewElevator", "Icon/icon_movement_ele", 0);
  view.transportation1 =
      Total(totals, "transportation1", "OverviewWarehouse", "Icon/icon_transporters", kPitch);
  // Tiles 180 wide at a pitch of 210 leave gaps of 30, and 105 to either side is the middle of a
  // gap.
  for (const float x : {-kPitch / 2, kPitch / 2})
    Picture(totals, "arrow", "textures/overview_arrow", Top(x, 66, 48, 44));
  Caption(totals, "OverviewHint", Ink(21, Align::Center, kFadedInk), Bottom(0, 8, kWidth, 42));
}

Object& Rows(Object& page, std::string name, float rowsAbove) {
  // Stretched down to the end of the page, so the stacks overlap and the top inset alone sets them
  // apart. With two rows above, that inset equals `kHeightAboveShafts`.
  Object& rows = Box(page, std::move(name), Inset({0, kTotalsHeight + rowsAbove * kRowHeight, 0, 0}));
  rows.Add<ColumnLayout>(LineOptions{.align = anchor::kTop});
  return rows;
}

}  // namespace

void AddMineOverview(MainScene& main) {
  Object& window = main.AddWindow("mineOverview");
  const DialogParts dialog = Dialog(window, "OverviewTitle", {kLargestDialog.x, 980});
  auto& view = window.Add<MineOverviewView>();

  // The page starts just high enough for the first two stacks. `content3` begins at its lower
  // edge, so shaft rows need a higher `scrollContent`.
  const ScrollParts page = ScrollPage(dialog.body, "page", Inset(), MineOverviewView::kHeightAboveShafts);
  view.page = page.area;
  view.scrollContent = page.content;
  page.content.SetName("scrollContent");
  AddTotals(page.content, view);
  view.content1 = Rows(page.content, "content1", 0);
  view.content2 = Rows(page.content, "content2", 1);
  view.content3 = Rows(page.content, "content3", 2);
  view.overviewCell = BuildManagedRow;
  view.overviewCell2 = BuildVacantRow;

  // The negative gap hangs the box 50 below the frame. The other 36 of its 86 units fit in the
  // frame's lower margin of 38, so the page stays uncovered.
  view.bottom = Box(dialog.frame, "bottom", Bottom(0, -50, 400, 86));
  TextButton(*view.bottom, "btnActivateAll", Tint::Green, "OverviewActivateAll", Inset())
      .button.Calls(view, &MineOverviewView::ActivateAll);

  dialog.close.Calls(view, &MineOverviewView::Close);
  main.views.mineOverview = window;
}

}  // namespace lw
