// The task bar in the sky, and the dialog that it opens.
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/rewards/task_info_view.h"
#include "views/dialogs/rewards/task_mini_view.h"

namespace lw {

using namespace kit;
using namespace theme;

// Builds the bar as one large button. The card fills the task slot and the view sits on the
// button's own object, so a tap anywhere on the card reaches Click.
void AddTaskBar(MainScene& main) {
  Button& button = Tappable(Panel(*main.taskSlot, "taskBar", kCard, Inset()));
  Object& bar = button.object();
  auto& view = bar.Add<TaskMiniView>();
  button.Calls(view, &TaskMiniView::Click);

  // The mask covers the whole card, so it is added before the status picture and the words, which
  // have to draw on top of it.
  view.maskImg = Panel(bar, "maskImg", "rewards/task_done", Inset());
  view.statusImg = Picture(bar, "statusImg", "", Left(8, 2, 56, 56));
  view.taskDes = Label(bar, "taskDes", Wrapped(Ink(kSmallSize, Align::Left)), Inset({70, 6, 12, 12}));

  // The tag is a child of the mask, so hiding the mask's object hides the tag as well.
  Nudge(view.maskImg->object(), "tag", Tint::Amber, "RewardClaim", BottomRight(8, -24, 96, 40));
}

void AddTaskDialog(MainScene& main) {
  Object& window = main.AddWindow("taskInfo");
  const DialogParts dialog = Dialog(window, "TaskTitle", {620, 560});
  auto& view = window.Add<TaskInfoView>();
  Object& body = dialog.body;

  Object& goal = Panel(body, "goal", kRow, Top(0, 4, 548, 180)).object();
  Object& plate = Plate(goal, "plate", Tint::Blue, Left(16, 0, 148, 148)).object();
  view.targetImg = Picture(plate, "targetImg", "", Sized(104, 104));
  view.targetImg->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 3.0F, 2.0F);
  view.desText = Label(goal, "desText", Wrapped(Ink(kHeadingSize, Align::Left)), TopLeft(182, 14, 350, 104));
  view.progress = ProgressBar(goal, "progress", Tint::Green, BottomLeft(180, 20, 350, 34));

  Object& well = Panel(body, "reward", kWell, Top(0, 230, 400, 116)).object();
  // The ribbon is 56 tall and starts 28 above the well, so its lower half lies inside. The 28 at
  // the top of the reward's inset keeps the amount clear of it.
  Heading(well, "heading", "TaskReward", Top(0, -28, 240, 56));
  const AmountParts reward =
      Amount(well, "rewardText", "", Outlined(44, Align::Center, kGold), Inset({12, 28, 12, 8}));
  view.rewardImg = Named(reward.icon, "rewardImg");
  view.rewardText = reward.text;

  TextButton(body, "btnGo", Tint::Blue, "TaskGo", Bottom(0, 0, 280, 92))
      .button.Calls(view, &TaskInfoView::GoClick);
  dialog.close.Calls(view, &TaskInfoView::Close);
  main.views.taskInfo = window;
}

}  // namespace lw
