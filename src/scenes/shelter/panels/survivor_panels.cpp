/*
 * Builds the list of survivors and the window with one survivor's details. The list uses pooled
 * cells and tabs like the shelter's other lists. The detail window stacks a portrait with three
 * fact strips, a row of four slots and a six-cornered skill chart, with the assign button at the
 * bottom. Everything is placed at fixed offsets, so a change in the height of one block means
 * moving those below it.
 */
#include "engine/render/material.h"
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/assignment_role_manager_view.h"
#include "shelter/panels/role_list_view.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

constexpr float kChartSide = 290;

void BuildRoleCell(Object& object) {
  auto& cell = object.Add<RoleScrollCell>();
  cell.btn_Cell = CellCard(object);
  const PortraitParts portrait = Portrait(object, "img_avatar", Left(12, 3, 116, 116));
  cell.img_quality = portrait.plate;
  cell.img_avatar = portrait.picture;
  cell.t_name = Label(object, "t_name", Ink(kHeadingSize, Align::Left), TopLeft(142, 8, 290, 42));
  cell.t_post = Label(object, "t_post", Ink(21, Align::Left, kWhite), TopLeft(142, 48, 410, 30));
  cell.t_level = Label(object, "t_level", Ink(kBodySize, Align::Right, kFadedInk), TopRight(20, 8, 120, 42));

  Image& health = ProgressBar(object, "img_process", Tint::Red, BottomLeft(166, 22, 200, 34));
  // Each cell gets a material of its own, so a change to one health bar's material does not show
  // on the others.
  health.material = std::make_shared<Material>();
  cell.img_process = health;
  // ProgressBar returns the fill, so the label goes on its parent and is laid out over the whole
  // bar.
  cell.t_HP = Label(*health.object().parent(), "t_HP", Outlined(21), Inset());
  // Added after the bar to lie on top of it: the heart spans 138 to 184 and the bar begins at 166.
  Picture(object, "heart", "shelter/icon_health", BottomLeft(138, 16, 46, 46));
  cell.t_attackValue = Amount(object, "t_attackValue", "shelter/icon_attack", Ink(26, Align::Right),
                              BottomRight(20, 16, 176, 46))
                           .text;
}

void AddListPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &RoleListView::_UI_RoleListView);
  Object& body = PanelWindow(view, controller, "Text_ResourcePerson", kListPanelSize).body;

  Tabs tabs(body, 4);
  view.tabs = tabs.strip;
  view.btn_name = tabs.Add("btn_name", "Text_Name").button;
  view.btn_attack = tabs.Add("btn_attack", "Text_Attack").button;
  view.btn_level = tabs.Add("btn_level", "Text_Level").button;
  view.btn_state = tabs.Add("btn_state", "Text_State").button;
  view.list =
      CellList(view, body, kTabsHeight + 8, {PoolId::RoleScrollCell, BuildRoleCell, {kCellWidth, 144}});
  view.emptyNote = EmptyNote(body, "shelter/emblem_RadioTower", "Text_NoSurvivors").object();
}

struct SlotParts {
  Button& button;
  Image& picture;
};

// The slots that can be changed are raised, and the others sunk.
SlotParts AddSlot(Object& row, std::string name, std::string_view panel, std::string_view key) {
  Image& face = Panel(row, std::move(name), panel, Sized(138, 144));
  Words(face.object(), key, Ink(19), Bottom(0, 12, 126, 28));
  // The whole face takes the tap. The picture is made without a sprite, for the caller or the view
  // to set.
  return {Tappable(face), Picture(face.object(), "picture", {}, Top(0, 10, 94, 94))};
}

// `objID` gives both the text and the sprite: "4001" leads to the key Text_Name_4001 and the
// picture shelter/4001. Returns the count's text, since the button goes out through `button`.
Text& AddSupplySlot(Object& row, Handle<Button>& button, std::string name, const std::string& objID) {
  const SlotParts slot = AddSlot(row, std::move(name), kRow, "Text_Name_" + objID);
  button = slot.button;
  slot.picture.SetSprite("shelter/" + objID);
  return Label(slot.button.object(), "count", Outlined(23, Align::Right), TopRight(10, 72, 80, 32));
}

void AddSlots(UI_AssignmentRoleManagerView& view, Object& row) {
  // Four slots of 138 take 552 of the row's 588, which leaves 36 for the three gaps.
  row.Add<RowLayout>(LineOptions{.spacing = kGap});
  const SlotParts weapon = AddSlot(row, "btn_weapon", kCard, "Text_SlotWeapon");
  view.btn_weapon = weapon.button;
  view.img_weapon = weapon.picture;
  const SlotParts armor = AddSlot(row, "btn_armor", kCard, "Text_SlotArmor");
  view.btn_armor = armor.button;
  view.img_armor = armor.picture;
  view.t_bandage = AddSupplySlot(row, view.btn_bandage, "btn_bandage", "4001");
  view.t_disinfectant = AddSupplySlot(row, view.btn_disinfectant, "btn_disinfectant", "4002");
}

void AddSkillChart(UI_AssignmentRoleManagerView& view, Object& ground) {
  // The order is that of the chart's corners. Position i here is also corner i, spot i and
  // axisLabels[i], so a skill can't be moved in one place alone.
  constexpr std::array kIcons{"shelter/icon_food",   "shelter/icon_elec",  "shelter/icon_forge",
                              "shelter/icon_attack", "shelter/icon_medic", "shelter/icon_water"};
  Picture(ground, "grid", "shelter/chart_grid", Sized(kChartSide + 10, kChartSide + 10));
  view.chart = Box(ground, "chart", Sized(kChartSide, kChartSide)).Add<PolygonImage>();
  // One weight per corner; the number of corners follows from the icons.
  view.chart->edgeWeights.m_Weights.resize(kIcons.size());
  view.chart->SetTexture(LoadSprite("shelter/chart_fill"));

  // Counter-clockwise from the top, like the chart's corners.
  constexpr std::array<Vec2, 6> kSpots{{{0, 170}, {-212, 76}, {-212, -76}, {0, -170}, {212, -76}, {212, 76}}};
  // Both arrays are read with the same index, so kSpots must have as many entries as kIcons.
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    const Vec2 spot = kSpots[i];
    Object& label = Box(ground, "skill", At(spot.x, spot.y, 156, 40));
    // Top and bottom labels have room for icon and name in one line; those at the sides stack
    // them. For i = 1 the spot is (-212, 76), which puts the icon's centre at height 94 and the
    // name's at 56.
    if (spot.x == 0) {
      view.axisLabels[i] = Amount(label, "name", kIcons[i], Ink(23), Inset()).text;
    } else {
      Picture(label, "icon", kIcons[i], At(0, 18, 42, 42));
      view.axisLabels[i] = Label(label, "name", Ink(23), At(0, -20, 150, 34));
    }
  }
}

void AddDetailPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &AssignmentRoleManagerView::_UI_AssignmentRoleManagerView);
  const PanelParts panel = PanelWindow(view, controller, "", {660, 930});
  Object& body = panel.body;
  view.t_title = panel.title;
  view.t_close = panel.closeHint;

  // Three strips of 58 at steps of 64 end at 128 + 58 = 186, level with the portrait's lower edge.
  const PortraitParts portrait = Portrait(body, "img_avatar", TopLeft(0, 0, 186, 186));
  view.img_quality = portrait.plate;
  view.img_avatar = portrait.picture;
  view.t_level = FactRow(body, "t_level", "Icon/icon_star", "Text_Level", TopRight(0, 0, 390, 58)).value;
  view.t_HP = FactRow(body, "t_HP", "shelter/icon_health", "Text_Health", TopRight(0, 64, 390, 58)).value;
  view.t_attack =
      FactRow(body, "t_attack", "shelter/icon_attack", "Text_Attack", TopRight(0, 128, 390, 58)).value;

  AddSlots(view, Box(body, "slots", Top(0, 196, 588, 144)));
  // The ground is 388 high, so it reaches 194 from its centre; the outermost labels, at 170 with
  // half a height of 20, reach 190 and just fit.
  AddSkillChart(view, Panel(body, "skills", kRow, Top(0, 350, 588, 388)).object());
  // Made with TextButton and no key, so no language follower overwrites the label that the view
  // fills.
  const LabelledButton assign = TextButton(body, "btn_assign", Tint::Green, "", Bottom(0, 0, 340, 84));
  view.btn_assign = assign.button;
  view.t_assign = assign.label;
}

}  // namespace

void AddSurvivorPanels(Object& root) {
  AddListPanel(root.AddChild("survivorListPanel"));
  AddDetailPanel(root.AddChild("survivorPanel"));
}

}  // namespace lw::shelter
