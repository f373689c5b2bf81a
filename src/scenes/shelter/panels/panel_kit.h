// What the shelter's panels are put together from, on top of the widget kit. A `key` is one of the shelter's
// texts; with an empty one the view fills the label.
#pragma once

#include <span>

#include "scenes/kit/kit.h"
#include "shelter/framework/pool_register.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/panels/widgets.h"

namespace lw::shelter {

inline constexpr Vec2 kListPanelSize{660, 920};
inline constexpr float kCellWidth = 576;
inline constexpr float kTabsHeight = 68;

struct PanelParts {
  Object& frame;
  Object& body;
  Text& title;
  Text& closeHint;
};

// Adds a panel's view and its controller, and ties them together through the controller's `field`.
template <class View, class Controller>
std::pair<View&, Controller&> AddPanel(Object& window, Handle<View> Controller::*field) {
  auto& view = window.Add<View>();
  auto& controller = window.Add<Controller>();
  controller.*field = view;
  return {view, controller};
}

// A hidden window on the view's object. Its close button and a tap beside it close it.
PanelParts PanelWindow(BaseUIManager& view, ModalPanel& controller, std::string_view titleKey, Vec2 size);

// Keeps a text in the player's language.
Text& Worded(Text& text, std::string_view key);
Text& Words(Object& parent, std::string_view key, const TextStyle& style, const kit::Place& place);
kit::LabelledButton WordButton(Object& parent, std::string name, theme::Tint tint, std::string_view key,
                               const kit::Place& place);

// A lit stretch of the bunker's wall across the top of `body`. Returns the picture in front of it.
Image& Banner(Object& body, std::string_view picture, float height);

// An icon, a caption and a value on one strip.
struct FactParts {
  Object& row;
  Image& icon;
  Text& caption;
  Text& value;
};
FactParts FactRow(Object& parent, std::string name, std::string_view icon, std::string_view key,
                  const kit::Place& place);

// An object or a survivor on the plate of its quality.
struct PortraitParts {
  Image& plate;
  Image& picture;
};
PortraitParts Portrait(Object& parent, std::string name, const kit::Place& place);

// Side by side, in the middle of `place`.
void CostCards(Object& parent, std::span<CostRow> cards, const kit::Place& place);

// Equal buttons across the top of a list panel.
class Tabs {
 public:
  Tabs(Object& body, int count);
  kit::LabelledButton Add(std::string name, std::string_view key);

  TabStrip& strip;

 private:
  float width_;
};

// Fills `body` below `top`, and brings a pool with enough cells for any position.
struct CellKind {
  PoolId pool;
  Template build;
  Vec2 size;
  int columns = 1;
};
RecyclingList& CellList(BaseUIManager& view, Object& body, float top, const CellKind& cells);
// Makes a cell's object a card that can be tapped.
Button& CellCard(Object& cell);
// A picture and a line in the middle of a list that has no rows. Returns the line, which holds the picture.
Text& EmptyNote(Object& body, std::string_view picture, std::string_view key);

void AddResourceBars(Object& root);
void AddFloorPanels(Object& root);
void AddFloorChoicePanel(Object& root);
void AddForgePanels(Object& root);
void AddSurvivorPanels(Object& root);
void AddInventoryPanels(Object& root);
void AddHarvestFlights(Object& root);

}  // namespace lw::shelter
