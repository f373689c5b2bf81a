/*
 * Builds the achievements window: a banner above a scrolling list whose rows come from a template.
 * `AddAchievementsDialog` gives the view the list's content and `BuildRow`, and makes no row
 * itself. Each row built from the template carries its own view, which receives the row's parts
 * and the tap on its reward button.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/rewards/achievement_cell_view.h"
#include "views/dialogs/rewards/achievement_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

void BuildRow(Object& row) {
  // The row is its own background, so the picture sits on the same object as the view.
  row.Sized(590, 128).Add<Image>(kCard);
  auto& view = row.Add<AchievementCellView>();

  Object& medal = Picture(row, "medal", "rewards/medal", Left(10, 2, 104, 112)).object();
  view.icon = Picture(medal, "icon", "", At(0, 6, 62, 62));
  view.achievementDes = Label(row, "achievementDes", Ink(kBodySize, Align::Left), TopLeft(124, 18, 290, 40));
  const LabelledBarParts bar = LabelledBar(row, "progress", "cond", kSmallSize, TopLeft(122, 64, 286, 36));
  view.progress = bar.fill;
  view.cond = bar.text;

  view.rewardValue = Amount(row, "rewardValue", kDiamondIcon, Ink(), TopRight(14, 10, 156, 38)).text;
  // The button starts without a label. Its text and the ad picture are added as children, so they
  // follow the button when it is pressed or hidden.
  view.btn = BlankButton(row, "btn", Tint::Green, BottomRight(14, 16, 156, 62))
                 .Calls(view, &AchievementCellView::GetReward);
  view.adImage = Picture(view.btn->object(), "adImage", "Icon/icon_video", At(-45, 4, 40, 40));
  // Wider than the button: the view moves its middle to the right, and then aligns it left.
  view.btnTxt = Label(view.btn->object(), "btnTxt", Outlined(), Sized(196, 40));
}

}  // namespace

void AddAchievementsDialog(MainScene& main) {
  Object& window = main.AddWindow("achievement");
  const DialogParts dialog = Dialog(window, "AchievementsTitle", kLargestDialog);
  auto& view = window.Add<AchievementView>();

  Object& banner = Panel(dialog.body, "banner", "rewards/banner", Top(0, 0, 600, 112)).object();
  Picture(banner, "trophy", "Icon/icon_trophy", Left(24, 0, 88, 88))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Sway, 5.0F, 2.4F);
  Caption(banner, "AchievementsHint", Wrapped(Outlined(kBodySize, Align::Left)), Inset({136, 10, 20, 10}));
  // The list begins 6 below the banner, which is 112 high.
  view.content = ScrollList(dialog.body, "list", Inset({0, 118, 0, 0}), 8).content;
  view.cellObject = BuildRow;

  dialog.close.Calls(view, &AchievementView::Close);
  main.views.achievement = window;
}

}  // namespace lw
