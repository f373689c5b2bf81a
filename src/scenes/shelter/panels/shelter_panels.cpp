/*
 * Assembles the shelter's whole interface under one root. The root gets its size and canvas first,
 * because the bars and layers are laid out inside it. Bars go straight on the root, while panels,
 * flights and messages get layers with sorting orders of their own.
 */
#include "scenes/shelter/panels/shelter_panels.h"

#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/framework/message_manager.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

void AddMessageBox(Object& layer) {
  Object& box = Panel(layer, "message", kPill, Bottom(0, kButtonBarHeight + 4, 680, 66)).object();
  auto& view = layer.Add<UIMessageManager>();
  // The box starts hidden, while the view and manager sit on the layer, which stays active.
  view._TransformBonusHud = box.SetActive(false);
  view._MessageText = Label(box, "text", Outlined(27), Inset({28, 6, 28, 6}));
  layer.Add<MessageManager>()._UiMessageManager = view;
}

}  // namespace

void BuildShelterPanels(Object& root) {
  root.Sized(kScreenSize.x, kScreenSize.y);
  auto& canvas = root.Add<BaseUICanvas>();
  canvas.rectTransform = root;
  canvas.canvas = root.Add<Canvas>(order::kHud);

  AddResourceBars(root);
  Object& panels = Layer(root, "panels", order::kDialogs);
  AddFloorPanels(panels);
  AddFloorChoicePanel(panels);
  AddForgePanels(panels);
  AddSurvivorPanels(panels);
  AddInventoryPanels(panels);
  AddHarvestFlights(Layer(root, "effects", order::kEffects));
  AddMessageBox(Layer(root, "notices", order::kEffects));
}

}  // namespace lw::shelter
