/*
 * Builds the window of daily rewards as a calendar with one page for each day and two claim
 * buttons below. `AddDay` lays out a page and appends its changing parts to the view's lists, so
 * the pages have to be made in the order of the days: day 1 is at index 0 in each list. The view
 * then marks today, writes the texts and covers what has been claimed.
 */
#include "core/game_const.h"
#include "core/numbered.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/rewards/login_sign_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr int kLastDay = GameConst::_MAX_LOGIN_REWARD_DAY;
constexpr int kColumns = 3;
constexpr Vec2 kPage{192, 204};
// Three pages and the two gaps between them; the last page and the hint are this wide.
constexpr float kCalendarWidth = kColumns * kPage.x + (kColumns - 1) * kGap;

// A leaf of the calendar. The last day's fills a row by itself.
void AddDay(LoginSignView& view, Object& calendar, int day) {
  const bool last = day == kLastDay;
  // Integer division gives the row: day 5 lands in column 1, row 1. The last day must start a row
  // to fit its full width, so `kLastDay` - 1 has to be a multiple of `kColumns`, as with 7, which
  // gives column 0, row 2.
  const Vec2 corner = Vec2((day - 1) % kColumns, (day - 1) / kColumns) * (kPage + kGap);
  const Place place = TopLeft(corner.x, corner.y, last ? kCalendarWidth : kPage.x, kPage.y);
  Object& page =
      Panel(calendar, Numbered("day", day), last ? "rewards/page_grand" : "rewards/page_plain", place)
          .object();

  Image& today = Panel(page, "todayImg", "rewards/page_today", Inset(-5));
  Rays(today.object(), kWhite, At(last ? -90 : 0, -4, 150, 150), 14);
  view.todayImgs.emplace_back(today);
  view.dayTexts.emplace_back(Label(page, "dayText", Outlined(), Top(0, 6, 170, 38)));

  Picture(page, "picture", Numbered("rewards/diamonds_", day),
          last ? At(-90, -20, 180, 144) : At(0, -2, 132, 106));
  view.valueTexts.emplace_back(
      last ? Label(page, "valueText", Outlined(60, Align::Center, kGold), At(110, -20, 220, 84))
           : Label(page, "valueText", Ink(kHeadingSize), Bottom(0, 12, 170, 40)));

  // Made after the other parts, so the dark veil and its check lie over the whole page while the
  // reward still shows through.
  Image& claimed = Panel(page, "signedImg", kBlank, Inset(1));
  claimed.color = kNight.WithAlpha(0.42F);
  Picture(claimed.object(), "check", "Icon/icon_check", At(0, -4, 104, 104));
  view.signedImgs.emplace_back(claimed);
}

}  // namespace

void AddSignInDialog(MainScene& main) {
  Object& window = main.AddWindow("sign");
  const DialogParts dialog = Dialog(window, "SignTitle", {kLargestDialog.x, 910});
  auto& view = window.Add<LoginSignView>();
  Object& body = dialog.body;

  view.hintText = Label(body, "hintText", Ink(), Top(0, 0, kCalendarWidth, 46));
  Object& calendar = Box(body, "calendar", Inset({0, 58, 0, 0}));
  for (int day = 1; day <= kLastDay; ++day) AddDay(view, calendar, day);

  // The plain claim comes first and the one with the ad second; the view knows them by this order.
  view.btns = {
      TextButton(body, "btnSign", Tint::Green, "RewardClaim", BottomLeft(10, 0, 250, 96))
          .button.Calls(view, &LoginSignView::SignClick),
      AdButton(body, "btnAdSign", "SignDouble", BottomRight(10, 0, 310, 96))
          .button.Calls(view, &LoginSignView::ADSignClick),
  };
  dialog.close.Calls(view, &LoginSignView::Close);
  main.views.sign = window;
}

}  // namespace lw
