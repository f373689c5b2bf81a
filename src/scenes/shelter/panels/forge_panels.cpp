/*
 * Builds the forge's two windows, the recipe list and the prompt for cancelling a job, and stores
 * handles to their widgets in the views. In both, the view and controller come first, then the
 * window's frame, then what goes into its body. Recipe cells are not made along with the panel:
 * their builder is handed to the list's pool, which runs it for the cells it makes. Texts with a
 * key follow the language by themselves, and those with an empty key are left to the view.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/forge_view.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

// `place` counts from 0, the object names from 1. Materials are 140 apart: place 1 has its icon at
// 282 and its text from 336 to 418, just short of place 2 at 422.
void AddMaterial(Object& cell, int place, Handle<Image>& icon, Handle<Text>& text) {
  const float left = 142 + 140 * static_cast<float>(place);
  const std::string number = std::to_string(place + 1);
  icon = Picture(cell, "img_cond" + number, {}, BottomLeft(left, 20, 50, 50));
  text = Label(cell, "t_cond" + number, Ink(23, Align::Left, kWhite), BottomLeft(left + 54, 24, 82, 42));
}

void BuildRecipeCell(Object& object) {
  auto& cell = object.Add<ForgeScrollCell>();
  cell.button_ForgeScrollCell = CellCard(object);
  cell.image_ForgeScrollCell = cell.button_ForgeScrollCell->face;

  const PortraitParts product = Portrait(object, "img_product", Left(12, 3, 112, 112));
  cell.img_quality = product.plate;
  cell.img_product = product.picture;
  cell.img_drawing = Picture(product.plate.object(), "img_drawing", {}, BottomRight(-12, -6, 46, 46));
  cell.noPlanTag = Tag(product.plate.object(), "noPlanTag", Tint::Red, Top(0, -4, 124, 40));
  Words(*cell.noPlanTag, "Text_NoPlan", Outlined(19), Inset({8, 0, 8, 7}));
  cell.text_t_name = Label(object, "t_name", Ink(27, Align::Left), TopLeft(142, 16, 244, 44));
  const AmountParts time =
      Amount(object, "t_time", {}, Ink(21, Align::Right, kFadedInk), TopRight(18, 16, 164, 44));
  cell.image_img_time = time.icon;
  cell.text_t_time = time.text;
  AddMaterial(object, 0, cell.image_img_cond1, cell.text_t_cond1);
  AddMaterial(object, 1, cell.image_img_cond2, cell.text_t_cond2);
  AddMaterial(object, 2, cell.image_img_cond3, cell.text_t_cond3);
}

void AddRecipePanel(Object& window) {
  auto [view, controller] = AddPanel(window, &ForgeView::_UI_ForgeView);
  // The empty key keeps the language follower off the title, so a language change does not
  // overwrite what the view has put there.
  const PanelParts panel = PanelWindow(view, controller, "", kListPanelSize);
  view.t_title = panel.title;
  view.t_close = panel.closeHint;

  Tabs tabs(panel.body, 3);
  view.tabs = tabs.strip;
  const auto addTab = [&tabs](std::string name, Handle<Button>& button, Handle<Text>& label) {
    const LabelledButton tab = tabs.Add(std::move(name), "");
    button = tab.button;
    label = tab.label;
  };
  addTab("btn_all", view.btn_all, view.t_all);
  addTab("btn_weapon", view.btn_weapon, view.t_weapon);
  addTab("btn_armor", view.btn_armor, view.t_armor);

  // The tip takes up 72 to 108 below the top of the body and the list starts at 112, so a taller
  // tip needs a lower list.
  view.t_tips = Words(panel.body, "Text_ForgeTips", Ink(kSmallSize, Align::Center, kFadedInk),
                      Top(0, kTabsHeight + 4, kCellWidth, 36));
  view.list = CellList(view, panel.body, kTabsHeight + 44,
                       {PoolId::ForgeScrollCell, BuildRecipeCell, {kCellWidth, 144}});
}

void AddCancelPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &CancelForgeView::_UI_CancelForgeView);
  const PanelParts panel = PanelWindow(view, controller, "Text_title_cancelJob", {620, 540});
  Object& body = panel.body;
  view.t_title = panel.title;

  view.img_avatar = Banner(body, "shelter/emblem_WeaponFactory", 220);
  view.t_des = Words(body, "Text_CancelJobDes", Wrapped(Ink()), Top(0, 232, 520, 104));
  const LabelledButton back =
      WordButton(body, "btn_close", Tint::Blue, "Text_btn_back", BottomLeft(0, 0, 256, 92));
  // A third way to close the window, beside the frame's close button and a tap on the backdrop;
  // all three end in DisableHud.
  view.btn_close = back.button.Calls(controller, &CancelForgeView::DisableHud);
  view.t_close = back.label;
  const LabelledButton cancel =
      WordButton(body, "btn_cancel", Tint::Red, "Text_btn_cancelJob", BottomRight(0, 0, 280, 92));
  view.btn_cancel = cancel.button;
  view.t_cancel = cancel.label;
}

}  // namespace

void AddForgePanels(Object& root) {
  AddRecipePanel(root.AddChild("forgePanel"));
  AddCancelPanel(root.AddChild("cancelForgePanel"));
}

}  // namespace lw::shelter
