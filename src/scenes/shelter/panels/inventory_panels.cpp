/*
 * Builds the bag window and the window for choosing a survivor's equipment. Both put a pooled list
 * of cells into the body of a standard panel, along with a note for when the list is empty. The
 * cell builders fill a cell's object with widgets and keep handles to them in the cell component.
 * The equipment builder serves twice: for the pooled cells and for one fixed cell that shows the
 * current item.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/bag_scroll_view.h"
#include "shelter/panels/set_equip_view.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kEquipCellSize{kCellWidth, 124};

void BuildBagCell(Object& object) {
  auto& cell = object.Add<BagScrollCell>();
  cell.btn_Cell = CellCard(object);
  const PortraitParts item = Portrait(object, "img_equipIcon", Top(0, 12, 160, 124));
  cell.img_quality = item.plate;
  cell.img_equipIcon = item.picture;
  cell.t_count = Label(item.plate.object(), "t_count", Outlined(24, Align::Right), BottomRight(8, 4, 90, 32));

  // The name moves to the middle of the space when the attack row is hidden.
  Object& lines = Box(object, "lines", Bottom(0, 12, 168, 68));
  // The column closes up around hidden rows, which is why the attack row is handed over whole and
  // not just its text.
  lines.Add<ColumnLayout>();
  cell.t_equipName = Label(lines, "t_equipName", Ink(22), Sized(168, 32));
  const AmountParts attack = Amount(lines, "t_attackValue", "shelter/icon_attack",
                                    Ink(21, Align::Center, kFadedInk), Sized(160, 30));
  cell.trans_attack = attack.row;
  cell.t_attackValue = attack.text;
}

void AddBagPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &BagScrollView::_UI_BagScrollView);
  const PanelParts panel = PanelWindow(view, controller, "Text_btn_bag", kListPanelSize);
  view.t_close = panel.closeHint;

  Tabs tabs(panel.body, 4);
  view.tabs = tabs.strip;
  view.btn_all = tabs.Add("btn_all", "Text_btn_all").button;
  view.btn_weapon = tabs.Add("btn_weapon", "Text_btn_weapon").button;
  view.btn_equip = tabs.Add("btn_equip", "Text_btn_armor").button;
  view.btn_material = tabs.Add("btn_material", "Text_btn_material").button;
  // Three cells of 185 and two gaps of 10 take 575, just within the 576 of kCellWidth.
  view.list =
      CellList(view, panel.body, kTabsHeight + 8, {PoolId::BagScrollCell, BuildBagCell, {185, 220}, 3});
  view.emptyNote = EmptyNote(panel.body, "shelter/icon_bag", "Text_BagEmpty").object();
}

void AddBonuses(EquipScrollCell& cell, Object& row) {
  constexpr std::pair<BuffCate, std::string_view> kBonuses[] = {
      {BuffCate::Base_FoodProductSpeed, "shelter/icon_food"},
      {BuffCate::Base_WaterProductSpeed, "shelter/icon_water"},
      {BuffCate::Base_ElecProductSpeed, "shelter/icon_elec"},
      {BuffCate::Base_ForgeSpeed, "shelter/icon_forge"}};
  cell.trans_bonuses = row;
  row.Add<RowLayout>(LineOptions{.spacing = 6, .align = anchor::kLeft, .shrink = true});
  // Each text is stored under its bonus, so the order of the table decides only where an amount
  // stands in the row.
  for (const auto& [skill, icon] : kBonuses)
    cell.t_bonuses[skill] = Amount(row, "t_bonus", icon, Ink(21, Align::Left, kGain), Sized(96, 40)).text;
}

// Returns the cell for the caller that places one directly; the list's pool ignores the result.
EquipScrollCell& BuildEquipCell(Object& object) {
  auto& cell = object.Add<EquipScrollCell>();
  cell.btn_Cell = CellCard(object);
  const PortraitParts item = Portrait(object, "img_equipIcon", Left(12, 3, 96, 96));
  cell.image = item.plate;
  cell.img_equipIcon = item.picture;

  // The box has room for the name and one more row: 44 + 40 is 84 of 90, while both rows would
  // need 124. Attack and bonuses are therefore kept as separate rows that can be hidden one by
  // one.
  Object& lines = Box(object, "lines", Left(120, 3, 330, 90));
  lines.Add<ColumnLayout>();
  cell.t_equipName = Label(lines, "t_equipName", Ink(kHeadingSize, Align::Left), Sized(330, 44));
  const AmountParts attack = Amount(lines, "t_attackValue", "shelter/icon_attack",
                                    Ink(kBodySize, Align::Left, kFadedInk), Sized(330, 40));
  cell.trans_attack = attack.row;
  cell.t_attackValue = attack.text;
  AddBonuses(cell, Box(lines, "bonuses", Sized(330, 40)));

  Object& wearer = Box(object, "currentCell", Right(8, 0, 116, 112));
  cell.currentCell = wearer;
  cell.img_roleAvatar = Picture(wearer, "img_roleAvatar", {}, Top(0, 0, 84, 84));
  Words(wearer, "Text_InUse", Outlined(kSmallSize, Align::Center, kGold), Bottom(0, 0, 116, 28));
  return cell;
}

void AddEquipPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &SetEquipView::_UI_SetEquipView);
  Object& body = PanelWindow(view, controller, "Text_title_equip", kListPanelSize).body;

  // This cell comes from no pool, so its box is given the size that CellList would otherwise set
  // before calling the builder.
  view.curEquipCell =
      BuildEquipCell(Box(body, "curEquipCell", Top(0, 0, kEquipCellSize.x, kEquipCellSize.y)));
  // Replaces the card face from CellCard, so the current item looks different from the choices
  // below it.
  view.curEquipCell->btn_Cell->face->SetSprite(kRow);
  Worded(Heading(body, "heading", "", Top(0, 136, 380, 58)), "Text_InTheBag");
  view.list = CellList(view, body, 202, {PoolId::Scroll1, BuildEquipCell, kEquipCellSize});
  view.t_tips = EmptyNote(body, "shelter/icon_bag", "Text_None_Equipments");
  // The list starts lower here than in the bag, so the note goes 70 below its usual -130. Its
  // picture is a child and moves along.
  view.t_tips->object().At(0, -200);
}

}  // namespace

void AddInventoryPanels(Object& root) {
  AddBagPanel(root.AddChild("bagPanel"));
  AddEquipPanel(root.AddChild("equipPanel"));
}

}  // namespace lw::shelter
