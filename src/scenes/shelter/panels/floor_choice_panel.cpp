/*
 * Builds the window in which a survivor is given a floor. The upper row shows the survivor, and
 * below it a pooled list makes its cells with BuildFloorCell. Each cell shows a floor and two
 * places, whose widgets go into the cell's numbered fields. The code here creates and connects the
 * widgets, while the view and the cells fill in the survivor and floor details.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/select_floor_view.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

// References to widgets that belong to the cell, returned together so the caller can copy them
// into its numbered fields.
struct PlaceParts {
  Button& button;
  Text& replace;
  Text& name;
};

// Its picture catches no taps, so a tap on a place chooses the floor like one anywhere on the card.
PlaceParts AddPlace(Object& cell, const std::string& number, float left) {
  Object& place = Panel(cell, "btn_pos" + number, kRow, BottomLeft(left, 18, 210, 76)).object();
  auto& button = place.Add<Button>();
  button.face = Picture(place, "picture", {}, Left(4, 0, 72, 72));
  Text& replace = Label(place, "t_replace" + number, Ink(19, Align::Left, kGain), TopLeft(82, 40, 122, 28));
  return {button, Worded(replace, "Text_Replace"),
          Label(place, "t_roleName" + number, Ink(23, Align::Left), TopLeft(82, 8, 122, 34))};
}

void BuildFloorCell(Object& object) {
  auto& cell = object.Add<FloorScrollCell>();
  cell.btn_Cell = CellCard(object);
  cell.fade = object.Add<CanvasGroup>();
  cell.img_floor = Picture(object, "img_floor", {}, Left(12, 3, 112, 112));
  cell.t_floorName = Label(object, "t_floorName", Ink(kBodySize, Align::Left), TopLeft(134, 10, 336, 42));
  cell.t_level = Label(object, "t_level", Ink(22, Align::Right, kFadedInk), TopRight(18, 10, 82, 42));
  // The note lies across the same area as the two places, so it is meant to be shown instead of
  // them, not with them.
  cell.noPlacesNote =
      Words(object, "Text_NoPlaces", Ink(22, Align::Left, kFadedInk), BottomLeft(134, 40, 420, 44)).object();

  // The places are 210 wide, so the first ends at 342 and the second starts 8 further on, at 350.
  const PlaceParts first = AddPlace(object, "1", 132);
  cell.btn_pos1 = first.button;
  cell.t_replace1 = first.replace;
  cell.t_roleName1 = first.name;
  const PlaceParts second = AddPlace(object, "2", 350);
  cell.btn_pos2 = second.button;
  cell.t_replace2 = second.replace;
  cell.t_roleName2 = second.name;
}

}  // namespace

void AddFloorChoicePanel(Object& root) {
  Object& window = root.AddChild("floorChoicePanel");
  auto [view, controller] = AddPanel(window, &SelectFloorView::_UI_SelectFloorView);
  Object& body = PanelWindow(view, controller, "Text_title_selectFloor", kListPanelSize).body;

  Object& who = Panel(body, "survivor", kRow, Top(0, 0, kCellWidth, 124)).object();
  const PortraitParts portrait = Portrait(who, "img_avatar", Left(10, 0, 104, 104));
  view.img_quality = portrait.plate;
  view.img_avatar = portrait.picture;
  view.t_name = Label(who, "t_name", Ink(32, Align::Left), TopLeft(130, 16, 300, 48));
  view.t_level = Label(who, "t_level", Ink(kBodySize, Align::Right), TopRight(18, 16, 120, 48));
  Words(who, "Text_SelectFloorTips", Ink(21, Align::Left, kFadedInk), TopLeft(130, 68, 430, 36));

  // The survivor's row is 124 high, so a list from 134 leaves a gap of 10.
  view.list = CellList(view, body, 134, {PoolId::FloorScrollCell, BuildFloorCell, {kCellWidth, 150}});
}

}  // namespace lw::shelter
