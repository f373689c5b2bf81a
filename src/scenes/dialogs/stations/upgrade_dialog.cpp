/*
 * Builds the window for upgrading: a card and a milestone panel on top, a column of property rows
 * below, and at the foot a selector for the step size beside the button that buys.
 * `AddUpgradeDialog` creates `UpgradeView` before it calls the helpers, since they store handles
 * in it and connect to it. Taps on the selector's keys go to `SelectIndex`, changes of the scroll
 * bar to `OnValueChanged`. The property rows come from `BuildPropertyRow`, which the view receives
 * as a template.
 */
#include "engine/anim/particles.h"
#include "engine/ui/scroll_bar.h"
#include "scenes/dialogs/chests/card_tile.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/stations/station_parts.h"
#include "views/dialogs/chests/card_item_view.h"
#include "views/dialogs/stations/upgrade_cell_view.h"
#include "views/dialogs/stations/upgrade_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWidth = 600;
constexpr float kHeaderHeight = 200;
constexpr Color kStar = Color::Hex(0xFFA415);
constexpr Color kPriceTag = Color::Hex(0xFFF8E6);

void BuildPropertyRow(Object& row) {
  row.Sized(kWidth, 74).Add<Image>(kRow);
  auto& view = row.Add<UpgradeCellView>();
  view.icon = Picture(row, "icon", "", Left(12, 0, 54, 54));
  view.name = Label(row, "name", Ink(24, Align::Left), Left(78, 0, 212, 60));
  // Counted from the left, the name ends at 290, this value runs from 296 to 462 and the next one
  // from 472 to 584, so a wider column has to take room from its neighbour.
  const AmountParts value = Amount(row, "curText", kCoinIcon, Ink(24, Align::Right), Right(138, 0, 166, 60));
  view.coinImg = Named(value.icon, "coinImg");
  view.curText = value.text;
  view.nextText = Label(row, "nextText", Ink(23, Align::Right, kGain), Right(16, 0, 112, 60));
}

void AddMilestone(Object& body, UpgradeView& view) {
  Object& panel = Panel(body, "milestone", kWell, TopRight(0, 14, 424, kHeaderHeight - 28)).object();
  view.boostText = Label(panel, "boostText", Ink(26, Align::Left), TopLeft(20, 14, 384, 40));
  view.proBar1 = ProgressBar(panel, "proBar1", Tint::Green, TopLeft(18, 62, 286, 38));
  view.proBar2 = ProgressPreview(*view.proBar1, "proBar2");
  view.dimand = Picture(panel, "dimand", kDiamondIcon, TopLeft(312, 58, 46, 46)).object();
  view.dimand->Add<IdleMotion>(IdleMotion::Kind::Sway, 7, 2.2F);
  view.reward = Label(panel, "reward", Ink(28, Align::Left), TopLeft(362, 58, 54, 46));
  Caption(panel, "MilestoneHint", Wrapped(Ink(19, Align::Left, kFadedInk)), BottomLeft(20, 10, 384, 56));
}

// Four keys, and a lit one that slides over them.
void AddSelector(Object& body, UpgradeView& view) {
  constexpr int kPositions = UpgradeView::kMaxPosition + 1;
  constexpr Vec2 kKey{76, 80};
  constexpr float kPitch = kKey.x + 4;
  // A pitch of 80 leaves 4 units between keys. The last key adds just its own width, so four take
  // 80 * 3 + 76 = 316.
  Object& bar = Box(body, "scrollbar", BottomLeft(0, 18, kPitch * (kPositions - 1) + kKey.x, kKey.y));
  const auto keyAt = [=](int position) {
    return Left(static_cast<float>(position) * kPitch, 0, kKey.x, kKey.y);
  };

  for (int position = 0; position < kPositions; ++position)
    Panel(bar, "key", "ui/button_grey", keyAt(position));
  view.scrollbar = bar.Add<ScrollBar>(kPositions);
  view.scrollbar->knob = Panel(bar, "knob", "ui/button_blue", Sized(kKey.x, kKey.y)).object();
  view.scrollbar->changed.Connect(view, &UpgradeView::OnValueChanged);

  // A second loop, after the knob, so that the labels lie over the knob and can still be read when
  // it covers a key.
  for (int position = 0; position < kPositions; ++position) {
    const bool max = position == UpgradeView::kMaxPosition;
    // `levels` is read for the positions below `kMaxPosition`; the last one stands for the maximum
    // and needs no entry.
    const std::string step = max ? "Max" : std::to_string(UpgradeView::levels.at(position));
    Button& key = TapArea(bar, "btnStep" + step, keyAt(position));
    // `position` is captured by value, as each key has to keep its own number. The index is a
    // share from 0 to 1: four keys ask for 0, 1/3, 2/3 and 1, hence the cast before the division.
    key.Calls(view, [&view, position] {
      view.SelectIndex(static_cast<float>(position) / UpgradeView::kMaxPosition);
    });
    Text& label = Caption(key.object(), max ? "UpgradeMax" : "", Outlined(24), Inset({5, 4, 5, 12}));
    if (!max) label.SetText("x" + step);
  }
}

Object& AddCelebration(Object& body) {
  Object& effect = Box(body, "effect", Inset());
  // An emitter without a size of its own; `area` spreads the stars. It stands 130 from the right
  // and 90 up, over the upper part of the buy button, which is 268 by 116.
  Box(effect, "stars", BottomRight(130, 90, 0, 0))
      .Add<Particles>(ParticleSettings{.sprite = "fx/star",
                                       .burst = 12,
                                       .area = {200, 30},
                                       .speed = {260, 480},
                                       .spread = 110,
                                       .gravity = 700,
                                       .spin = 240,
                                       .size = {22, 38},
                                       .color = kStar});
  // Close to the middle of the card, which is 164 wide and `kHeaderHeight` high.
  Box(effect, "sparks", TopLeft(80, kHeaderHeight / 2, 0, 0))
      .Add<Particles>(ParticleSettings{.burst = 14,
                                       .area = {120, 150},
                                       .speed = {50, 150},
                                       .spread = 60,
                                       .size = {24, 44},
                                       .endScale = 0.3F});
  return effect;
}

}  // namespace

void AddUpgradeDialog(MainScene& main) {
  Object& window = main.AddWindow("upgradeDialog");
  const DialogParts dialog = Dialog(window, "", {kLargestDialog.x, 850});
  auto& view = window.Add<UpgradeView>();
  Object& body = dialog.body;
  view.titleText = Named(dialog.title, "titleText");

  view.cardItem = CardTile(body, "cardItem", TopLeft(0, 0, 164, kHeaderHeight)).object();
  AddMilestone(body, view);

  // Five rows of 74 with a spacing of 8 fit: 5 * 74 + 4 * 8 = 402 of 410.
  view.content = Box(body, "content", Top(0, kHeaderHeight + kGap, kWidth, 410));
  view.content->Add<ColumnLayout>(LineOptions{.spacing = 8, .align = anchor::kTop});
  view.upgradeCellTemplate = BuildPropertyRow;

  AddSelector(body, view);
  const PricedButton buy =
      StripPriceButton(body, "btnUpgrade", "", "needValue", kPriceTag, BottomRight(0, 0, 268, 116));
  view.btnUpgrade = buy.button.Calls(view, &UpgradeView::UpgradeClick);
  view.leveUpText = Named(buy.label, "leveUpText");
  view.needValue = buy.price;
  // `StripPriceButton` makes the price white, which would be lost on this pale strip.
  buy.price.color = kInk;
  // Added last, so that the bursts lie over the rest of the body.
  view.effect = AddCelebration(body);

  dialog.close.Calls(view, &UpgradeView::Close);
  main.guideTargets.upgradeBtn = buy.button.object();
  main.guideTargets.upgradeCloseBtn = dialog.close.object();
  main.views.upgradeDialog = window;
}

}  // namespace lw
