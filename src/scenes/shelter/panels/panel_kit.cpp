/*
 * Holds the shared building blocks of the shelter's panels: the window with its fade and closers,
 * translated texts, tabs, portraits, fact strips and pooled lists. A panel starts with PanelWindow
 * and then adds the other parts to the body it returns. Translation goes through Worded, which
 * attaches a component that rewrites the text when the language changes. CellList creates a list
 * together with the pool that feeds it, and the two must agree on pool id, cell size and gap.
 */
#include "scenes/shelter/panels/panel_kit.h"

#include <cmath>

#include "shelter/framework/application_language.h"
#include "shelter/framework/language_manager.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

constexpr float kFadeSeconds = 0.22F;
constexpr float kTabGap = 6;
constexpr float kCellGap = 10;

class FollowsLanguage : public Component {
 public:
  // Writes at once, so a text in a hidden window is filled before it is first enabled. The key is
  // copied into a string because callers may pass a temporary, as AddSupplySlot does.
  FollowsLanguage(Text& text, std::string_view key) : text_(text), key_(key) { Write(); }

 protected:
  void OnEnable() override {
    // Catches up with a language change that came before the component was listening.
    Write();
    Listen(LanguageManager::Instance().OnChangeLanguage, &FollowsLanguage::Write);
  }

 private:
  void Write() { text_->SetText(StringExtensions::Localize(key_)); }

  Handle<Text> text_;
  std::string key_;
};

}  // namespace

PanelParts PanelWindow(BaseUIManager& view, ModalPanel& controller, std::string_view titleKey, Vec2 size) {
  // Only this child is hidden. The view's own object, which also carries the controller and the
  // cell pool, is left as it is.
  Object& hud = Box(view.object().Fill(), "hud", Inset()).SetActive(false);
  auto& outside = Backdrop(hud).Add<Button>();
  // Keeps the full-screen backdrop from shrinking under a tap.
  outside.pressedScale = 1;
  const DialogParts dialog = Frame(hud, "", size);
  for (Button* closer : {&outside, &dialog.close})
    closer->Calls(view, [&controller] { controller.DisableHud(); });

  view._transHud = hud;
  view._UIFrame = dialog.frame;
  dialog.frame.Add<RestingDetail>();
  view.fadeCanvas = hud.Add<CanvasGroup>();
  // Matches the hidden state, so the first fade in starts from nothing.
  view.fadeCanvas->alpha = 0;
  view.fadeTime = kFadeSeconds;
  view.fadeInEase = Ease::OutBack;
  view.fadeOutEase = Ease::InBack;

  dialog.title.object().SetName("t_title");
  // With a height of 38, an offset of -44 leaves the pill 6 below the frame's lower edge.
  Object& pill = Panel(dialog.frame, "closeHint", kPill, Bottom(0, -44, 360, 38)).object();
  Text& hint =
      Words(pill, "Text_des_tapClose", Ink(kSmallSize, Align::Center, kWhite), Inset({16, 2, 16, 2}));
  return {dialog.frame, dialog.body, Worded(dialog.title, titleKey), hint};
}

Text& Worded(Text& text, std::string_view key) {
  // A follower overwrites the text at every language change, so a label that the view fills must
  // come with an empty key.
  if (!key.empty()) text.object().Add<FollowsLanguage>(text, key);
  return text;
}

Text& Words(Object& parent, std::string_view key, const TextStyle& style, const Place& place) {
  return Worded(Label(parent, std::string(key), style, place), key);
}

LabelledButton WordButton(Object& parent, std::string name, Tint tint, std::string_view key,
                          const Place& place) {
  const LabelledButton made = TextButton(parent, std::move(name), tint, "", place);
  Worded(made.label, key);
  return made;
}

Image& Banner(Object& body, std::string_view picture, float height) {
  Object& wall = Panel(body, "banner", "shelter/banner", Top(0, 0, body.size().x, height)).object();
  Picture(wall, "glow", "fx/glow", Sized(height * 1.05F, height * 1.05F)).color = kGold.WithAlpha(0.55F);
  Image& front = Picture(wall, "img_floor", picture, Inset(12));
  front.object().Add<IdleMotion>(IdleMotion::Kind::Bob, 3.0F, 2.6F);
  return front;
}

FactParts FactRow(Object& parent, std::string name, std::string_view icon, std::string_view key,
                  const Place& place) {
  Object& row = Panel(parent, name + "Row", kRow, place).object();
  // The icon is a square with 6 to spare above and below; caption and value share the rest
  // equally. A strip of 390 by 58 gives a side of 46 and a half of 152: the caption runs from 66
  // to 218 and the value from 222 to 374.
  const float side = row.size().y - 12;
  const float half = (row.size().x - side - 40) / 2;
  Image& picture = Picture(row, "icon", icon, Left(10, 0, side, side));
  Text& caption =
      Worded(Label(row, "caption", Ink(kBodySize, Align::Left), Left(side + 20, 0, half, side)), key);
  return {row, picture, caption,
          Label(row, std::move(name), Ink(kHeadingSize, Align::Right), Right(16, 0, half, side))};
}

PortraitParts Portrait(Object& parent, std::string name, const Place& place) {
  Image& plate = Panel(parent, name + "Plate", "shelter/quality_White", place);
  return {plate, Picture(plate.object(), std::move(name), {}, Inset(5))};
}

void CostCards(Object& parent, std::span<CostRow> cards, const Place& place) {
  Object& line = Box(parent, "costs", place);
  line.Add<RowLayout>(LineOptions{.spacing = kGap, .shrink = true});
  // `cards` is output: every element is overwritten with the widgets made for it, and its length
  // sets the number of cards.
  for (CostRow& cost : cards) {
    Object& card = Panel(line, "cost", kWell, Sized(178, line.size().y)).object();
    const AmountParts amount = Amount(card, "amount", {}, Outlined(32), Inset(10));
    cost = {card, amount.icon, amount.text, Picture(card, "mark", {}, TopRight(-6, -12, 40, 40))};
  }
}

// The width counts one gap per button and takes it off again, so the last tab ends flush. Four
// tabs get 582 / 4 - 6 = 139.5, and with three gaps fill 576. `count` must not be zero and should
// equal the number of Add calls.
Tabs::Tabs(Object& body, int count)
    : strip(Box(body, "tabs", Top(0, 0, kCellWidth, kTabsHeight)).Add<TabStrip>()),
      width_((kCellWidth + kTabGap) / static_cast<float>(count) - kTabGap) {
  strip.object().Add<RowLayout>(LineOptions{.spacing = kTabGap});
  strip.chosenFace = LoadSprite(Tinted("ui/button_", Tint::Blue));
  strip.otherFace = LoadSprite(Tinted("ui/button_", Tint::Grey));
}

LabelledButton Tabs::Add(std::string name, std::string_view key) {
  const LabelledButton tab =
      WordButton(strip.object(), std::move(name), Tint::Grey, key, Sized(width_, kTabsHeight));
  tab.label.SetStyle(Outlined(23));
  return tab;
}

RecyclingList& CellList(BaseUIManager& view, Object& body, float top, const CellKind& cells) {
  auto& list = Viewport(body, "list", Inset({0, top, 0, 0})).Add<RecyclingList>();
  FinishScrollPage(list, 0);
  list.cellPoolID = cells.pool;
  list.columns = cells.columns;
  list.spacing = kCellGap;
  list.padding = 4;

  // Rounding up covers a partly visible line, and the extra one covers a list stopped between two
  // lines. A list 700 high with cells of 144 gives 700 / 154, rounded up to 5, plus 1: 6 lines.
  const int lines = static_cast<int>(std::ceil(list.object().size().y / (cells.size.y + kCellGap))) + 1;
  // `cells` is captured by value because callers pass a temporary and the pool keeps the template.
  // The size is set before the builder runs, so widgets are placed on a cell of its final size.
  const Template sized = [cells](Object& cell) { cells.build(cell.Sized(cells.size.x, cells.size.y)); };
  view.object().AddChild("cells").Add<PoolRegister>().poolData = {
      {cells.pool, sized, lines * cells.columns, true}};
  return list;
}

Button& CellCard(Object& cell) {
  Button& button = Tappable(cell.Add<Image>(kCard));
  button.pressedScale = 0.98F;
  return button;
}

Text& EmptyNote(Object& body, std::string_view picture, std::string_view key) {
  Text& note = Words(body, key, Wrapped(Ink(kBodySize, Align::Center, kFadedInk)), At(0, -130, 480, 80));
  Picture(note.object(), "picture", picture, Top(0, -190, 180, 180)).color = kWhite.WithAlpha(0.75F);
  return note;
}

}  // namespace lw::shelter
