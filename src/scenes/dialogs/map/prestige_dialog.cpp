// The prestige window, and the confirmation that spells out the bargain.
#include "core/game_const.h"
#include "core/numbered.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/map/mine_prestige_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

// The portrait, the reward row and the note share this width, and the two level cards together
// span it too.
constexpr float kWidth = 568;

void AddPortrait(Object& body, MinePrestigeView& view) {
  Object& stage = Plate(body, "portrait", Tint::Purple, Top(0, 0, kWidth, 220)).object();
  // The rays share the portrait's middle, 160 left of the centre; the mine's icon and the stars
  // balance them at 112 on the right.
  Rays(stage, kWhite, At(-160, 0, 210, 210));
  view.manImg = Picture(stage, "manImg", "", At(-160, 0, 220, 208));
  view.iconImg = Picture(stage, "iconImg", "", At(112, 38, 120, 120));

  constexpr int kStars = GameConst::_MAX_PRESTIGE_LEVEL;
  Object& row = Panel(stage, "stars", kPill, At(112, -62, 296, 64)).object();
  for (int i = 0; i < kStars; ++i) {
    // Subtracting half of the last index centres the row whatever the count: five stars would
    // stand at -108, -54, 0, 54 and 108. Dividing by 2.0F keeps the half that an even count needs.
    const Place place = At(54 * (static_cast<float>(i) - (kStars - 1) / 2.0F), 1, 52, 52);
    // A dim copy lies under each star in the same place, so a star that the view hides leaves its
    // socket visible. Only the bright ones go into the list, level 1 at index 0.
    Picture(row, "socket", "Icon/icon_star", place).color = Color::Hex(0x6A6090, 0.5F);
    view.stars.emplace_back(Picture(row, Numbered("star", i + 1), "Icon/icon_star", place));
  }
}

// Holds references to parts that the scene owns, just long enough for `AddComparison` to pass them
// to the view.
struct LevelCard {
  Object& card;
  Text& level;
  Text& income;
};

// The two cards differ in heading, side and colour of the income. The prefix names the texts:
// "cur" gives "curLevel" and "curIncome".
LevelCard AddLevelCard(Object& body, std::string name, const std::string& prefix, std::string_view key,
                       float x, Color incomeColour) {
  Object& card = Panel(body, std::move(name), kCard, At(x, 70, 236, 156)).object();
  Caption(card, key, Ink(22, Align::Center, kFadedInk), Top(0, 8, 210, 32));
  Caption(card, "PrestigeLevel", Ink(22, Align::Left), Left(18, 12, 96, 36));
  Caption(card, "PrestigeIncome", Ink(22, Align::Left), Left(18, -36, 96, 36));
  return {
      card,
      Amount(card, prefix + "Level", "Icon/icon_star", Ink(28, Align::Right), Right(18, 12, 100, 42)).text,
      Label(card, prefix + "Income", Ink(36, Align::Right, incomeColour), Right(18, -36, 104, 48))};
}

void AddComparison(Object& body, MinePrestigeView& view) {
  // At 166 from the middle and 236 wide, the cards reach from 48 to 284 on either side. That fills
  // the width of 568 and leaves a gap of 96 for the arrow of 68.
  const LevelCard now = AddLevelCard(body, "left", "cur", "PrestigeNow", -166, kInk);
  view.left = now.card;
  view.curLevel = now.level;
  view.curIncome = now.income;

  const LevelCard next = AddLevelCard(body, "right", "next", "PrestigeNext", 166, kGain);
  view.right = next.card;
  view.nextLevel = next.level;
  view.nextIncome = next.income;

  Object& arrow = Box(body, "arrow", At(0, 70, 68, 68));
  arrow.Add<IdleMotion>(IdleMotion::Kind::Drift, 5.0F, 1.2F);
  // The picture is turned inside the box that drifts, so the turn and the motion don't act on the
  // same object.
  Picture(arrow, "picture", "Icon/icon_upgrade", Inset()).object().SetRotation(-90);
  view.arrow = arrow;
}

void AddOffer(Object& body, MinePrestigeView& view) {
  Object& reward = Panel(body, "bottom1", kRow, Bottom(0, 124, kWidth, 80)).object();
  Caption(reward, "PrestigeReward", Ink(kBodySize, Align::Left), Left(24, 0, 320, 44));
  view.rewardText =
      Amount(reward, "rewardText", kDiamondIcon, Ink(36, Align::Right), Right(24, 0, 190, 56)).text;
  view.bottom1 = reward;

  // The button is built inside this box, so the view's field has to be set before the next
  // statement reads it.
  view.bottom2 = Box(body, "bottom2", Bottom(0, 0, 340, 108));
  const PricedButton buy =
      PriceButton(*view.bottom2, "btnPrestigeMine", Tint::Green, "PrestigeButton", kCoinIcon, Inset());
  buy.button.Calls(view, &MinePrestigeView::PrestigeClick);
  view.costText = Named(buy.price, "costText");

  // The note covers heights 10 to 190, over both the button (0 to 108) and the reward (124 to
  // 204). It can therefore only be shown in their place, and the view has to switch between them.
  Object& note = Panel(body, "topLevelNote", kRow, Bottom(0, 10, kWidth, 180)).object();
  Picture(note, "trophy", "Icon/icon_trophy", Left(24, 0, 120, 120));
  Caption(note, "PrestigeTop", Wrapped(Ink(kBodySize, Align::Left)), Inset({164, 12, 20, 12}));
  view.topLevelNote = note;
}

// One side of the bargain: an icon, a coloured heading and a wrapped text. `top` counts from the
// body's upper edge; rows are 184 high, so 196 leaves 12 between two of them.
void AddTerms(Object& body, std::string_view headingKey, std::string_view key, std::string_view icon,
              Color colour, float top) {
  Object& row = Panel(body, "terms", kRow, Top(0, top, 528, 184)).object();
  Picture(row, "icon", icon, Left(16, 0, 84, 84));
  Caption(row, headingKey, Ink(kHeadingSize, Align::Left, colour), TopLeft(116, 10, 396, 40));
  Caption(row, key, Wrapped(Ink(22, Align::Left)), Inset({116, 50, 16, 10}));
}

// It has no view of its own: its buttons call the same `MinePrestigeView` as the window beneath.
// Cancelling and closing lead to the same method, and only "btnSure" goes on to `SurePrestige`.
Object& AddConfirmation(Object& prestige, MinePrestigeView& view) {
  Object& window = Box(prestige, "promptWin", Inset()).SetActive(false);
  const DialogParts dialog = Dialog(window, "PrestigeAsk", {600, 600});
  AddTerms(dialog.body, "PrestigeLose", "PrestigeLoseDes", "Icon/icon_mining", kWarning, 0);
  AddTerms(dialog.body, "PrestigeKeep", "PrestigeKeepDes", "Icon/icon_chest", kGain, 196);
  TextButton(dialog.body, "btnCancel", Tint::Blue, "PrestigeCancel", BottomLeft(0, 0, 250, 92))
      .button.Calls(view, &MinePrestigeView::ClosePromptWin);
  TextButton(dialog.body, "btnSure", Tint::Green, "PrestigeButton", BottomRight(0, 0, 250, 92))
      .button.Calls(view, &MinePrestigeView::SurePrestige);
  dialog.close.Calls(view, &MinePrestigeView::ClosePromptWin);
  return window;
}

}  // namespace

void AddPrestigeDialog(MainScene& main) {
  Object& window = main.AddWindow("prestigeWin");
  // The title is left empty because the view writes it, through the text named below.
  const DialogParts dialog = Dialog(window, "", {640, 860});
  auto& view = window.Add<MinePrestigeView>();

  view.title = Named(dialog.title, "title");
  AddPortrait(dialog.body, view);
  AddComparison(dialog.body, view);
  view.desText = Label(dialog.body, "desText", Wrapped(Ink()), Top(0, 402, 550, 144));
  AddOffer(dialog.body, view);
  // Made last and on the window itself, so that it lies over everything above, the dialog's own
  // close button included.
  view.promptWin = AddConfirmation(window, view);

  dialog.close.Calls(view, &MinePrestigeView::Close);
  main.views.prestigeWin = window;
}

}  // namespace lw
