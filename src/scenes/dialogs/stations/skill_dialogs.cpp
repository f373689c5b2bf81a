// The two windows that trade an ad for a manager's skill: one starts it, the other ends the rest after it.
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/stations/station_parts.h"
#include "views/dialogs/stations/clear_time_win_view.h"
#include "views/dialogs/stations/use_buff_win_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

// The dialogs are 600 wide and the frame's side margins take 36 each: 600 - 72 = 528.
constexpr float kWidth = 528;
constexpr float kStageHeight = 270;

// The manager in the limelight, between an emblem and the skill's icon.
void AddStage(Object& body, ManagerCard& card, Tint tint, std::string_view emblem) {
  Object& stage = Plate(body, "stage", tint, Top(0, 0, kWidth, kStageHeight)).object();
  Object& light = Box(stage, "light", Inset(5));
  // The rays are 620 across and the stage is 528 by 270, so without the clip they would spill over
  // the dialog.
  light.Add<Clip>();
  Rays(light, kWhite.WithAlpha(0.5F), At(0, 20, 620, 620), 40);

  ManagerPortrait(stage, card, At(0, 26, 170, 170));
  card.name = Label(stage, "name", Outlined(kHeadingSize), Bottom(0, 18, 440, 46));
  Picture(stage, "emblem", emblem, At(-172, 26, 110, 110))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Sway, 8, 2.4F);
  // Starts without a picture, as the icon depends on the skill and has to be set through `card`.
  card.icon = Picture(stage, "icon", "", At(172, 26, 100, 100));
  card.icon->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 6, 1.8F);
}

// Returns the room between the stage and the button, which stacks what is put into it.
Object& SkillAdDialog(SkillAdView& view, const DialogParts& dialog, std::string_view buttonKey) {
  // Wired through `SkillAdView`, so both dialogs share this code whatever their own view adds.
  AdButton(dialog.body, "btnWatchAd", buttonKey, Bottom(0, 0, 380, 96))
      .button.Calls(view, &SkillAdView::WatchAD);
  dialog.close.Calls(view, &SkillAdView::Close);
  // The lower inset is the button's height. A dialog 610 high has a body of 610 - 98 = 512, which
  // leaves 512 - 270 - 96 = 146 for the words; one of 680 leaves 216.
  Object& words = Box(dialog.body, "words", Inset({0, kStageHeight, 0, 96}));
  words.Add<ColumnLayout>(LineOptions{.spacing = 6});
  return words;
}

}  // namespace

void AddUseBuffDialog(MainScene& main) {
  Object& window = main.AddWindow("useBuff");
  const DialogParts dialog = Dialog(window, "SkillStartTitle", {600, 610});
  auto& view = window.Add<UseBuffWinView>();
  AddStage(dialog.body, view, Tint::Purple, "Icon/icon_bolt");
  Object& words = SkillAdDialog(view, dialog, "SkillStart");
  view.des = Label(words, "des", Wrapped(Ink(27)), Sized(kWidth, 110));
  main.views.useBuff = window;
}

void AddClearTimeDialog(MainScene& main) {
  Object& window = main.AddWindow("clearTime");
  const DialogParts dialog = Dialog(window, "SkillRestTitle", {600, 680});
  auto& view = window.Add<ClearTimeWinView>();
  AddStage(dialog.body, view, Tint::Purple, "textures/manager_coffee");
  Object& words = SkillAdDialog(view, dialog, "SkillRestEnd");
  Caption(words, "SkillRestHint", Wrapped(Ink()), Sized(kWidth, 90));
  // The hint, the spacing and this panel need 90 + 6 + 80 = 176 of the 216 units. The view keeps
  // the whole panel as well as its value, so it can address the line as one.
  view.increase = Panel(words, "increase", kWell, Sized(kWidth, 80)).object();
  Caption(*view.increase, "SkillRestYield", Ink(22, Align::Left, kFadedInk), Left(20, 0, 270, 60));
  view.increaseValue = Amount(*view.increase, "increaseValue", kCoinIcon, Outlined(34, Align::Right, kGold),
                              Right(20, 0, 210, 60))
                           .text;
  main.views.clearTime = window;
}

}  // namespace lw
