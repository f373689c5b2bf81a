// The list of a station's managers, and the window in which one is sold.
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/stations/station_parts.h"
#include "views/dialogs/stations/manager_cell_view.h"
#include "views/dialogs/stations/managers_list_view.h"
#include "views/dialogs/stations/sell_manager_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kCardSize = kManagerCardSize;

// Builds one card of the list, for the manager on duty as well as for those waiting.
// ManagerProfile adds what this card shares with the sell window and returns the two skill texts,
// which are then stored in the view.
void BuildManagerCell(Object& cell) {
  cell.Sized(kCardSize.x, kCardSize.y).Add<Image>(kCard);
  auto& view = cell.Add<ManagerCellView>();
  const SkillLines skill = ManagerProfile(cell, view, "effect", "duration");
  view.effect = skill.effect;
  view.duration = skill.duration;

  Object& buttons = Box(cell, "buttons", Right(12, 3, 146, 120));
  // The column stacks the buttons: 62 + 2 + 54 = 118, which just fits the 120 of the box.
  buttons.Add<ColumnLayout>(LineOptions{.spacing = 2});
  const LabelledButton assign = TextButton(buttons, "assignBtn", Tint::Blue, "", Sized(146, 62));
  view.assignBtn = assign.button.Calls(view, &ManagerCellView::AssignClick);
  // The view keeps the label as well as the button, so one button can change its wording.
  view.btnText = Named(assign.label, "btnText");
  view.sellBtn = TextButton(buttons, "sellBtn", Tint::Red, "ManagerSell", Sized(146, 54))
                     .button.Calls(view, &ManagerCellView::SellClick);
}

void AddPost(Object& body, ManagersListView& view) {
  Heading(body, "onDuty", "ManagerOnDuty", Top(0, 0, 320, 52));
  // The well is exactly the size of one card, so the cell of the manager on duty fills it.
  Object& post = Panel(body, "post", kWell, Top(0, 58, kCardSize.x, kCardSize.y)).object();
  view.vacantHint = Vacancy(post, "vacantHint", "ManagerVacant");
  // The hint and this box share the well, and the view holds both, so that the hint can give way
  // to a card.
  view.assignedContent = Box(post, "assignedContent", Inset());
  view.assignedContent->Add<ColumnLayout>();
}

void AddWaitingRoom(Object& body, ManagersListView& view) {
  Heading(body, "waiting", "ManagerWaiting", Top(0, 214, 320, 52));
  // The heading ends at 266 and the room starts at 268. The 128 at the bottom clears the hire
  // buttons, which are 116 high, by 12.
  const Place room = Inset({0, 268, 0, 128});
  view.nobodyWaitingHint = Box(body, "nobodyWaitingHint", room);
  Picture(*view.nobodyWaitingHint, "bench", "textures/manager_bench", At(0, 60, 360, 220));
  Caption(*view.nobodyWaitingHint, "ManagerNobodyWaiting", Wrapped(Ink(23, Align::Center, kFadedInk)),
          At(0, -110, 520, 100));

  // The list takes the same room as the hint for an empty one, so just one of them should be
  // visible. The view gets the area and the content apart: the area to show or hide, the content
  // to put cells in.
  const ScrollParts list = ScrollList(body, "list", room, 8);
  list.content.SetName("unassignedContent");
  view.waitingList = list.area;
  view.unassignedContent = list.content;
}

// One of the two ways to sell: what it brings, above its button.
Text& SaleOffer(Object& offer, std::string amountName, std::string_view key) {
  Caption(offer, key, Ink(22, Align::Center, kFadedInk), Top(0, 12, 260, 34));
  return Amount(offer, std::move(amountName), kCoinIcon, Outlined(38, Align::Center, kGold),
                Top(0, 50, 260, 60))
      .text;
}

}  // namespace

// Puts the post at the top, the waiting room in the middle and the two ways to hire at the bottom.
// The view is made before the parts because AddPost and AddWaitingRoom store their objects in it.
void AddManagersList(MainScene& main) {
  Object& window = main.AddWindow("managersList");
  const DialogParts dialog = Dialog(window, "", {kLargestDialog.x, 980});
  auto& view = window.Add<ManagersListView>();
  view.title = Named(dialog.title, "title");
  view.cellObject = BuildManagerCell;
  AddPost(dialog.body, view);
  AddWaitingRoom(dialog.body, view);

  AdButton(dialog.body, "adHireBtn", "ManagerHireFree", BottomLeft(0, 0, 292, 116))
      .button.Calls(view, &ManagersListView::HireManagerByAd);
  // The view keeps this button and its price, while the ad button above is just wired up and not
  // stored.
  const PricedButton hire = StripPriceButton(dialog.body, "hireBtn", "ManagerHire", "costText", kDarkStrip,
                                             BottomRight(0, 0, 292, 116));
  view.hireBtn = hire.button.Calls(view, &ManagersListView::HireManager);
  view.costText = hire.price;

  dialog.close.Calls(view, &ManagersListView::Close);
  main.guideTargets.hireBtn = hire.button.object();
  main.guideTargets.managersCloseBtn = dialog.close.object();
  main.views.managersList = window;
}

// Shows the manager on a card of the same size as in the list, with the two sales side by side
// below it.
void AddSellManagerDialog(MainScene& main) {
  Object& window = main.AddWindow("sellManagerWin");
  const DialogParts dialog = Dialog(window, "ManagerSellTitle", {kLargestDialog.x, 550});
  auto& view = window.Add<SellManagerView>();
  Object& body = dialog.body;

  Object& card = Panel(body, "card", kCard, Top(0, 4, kCardSize.x, kCardSize.y)).object();
  const SkillLines skill = ManagerProfile(card, view, "effectInfo", "effectDuration");
  view.effectInfo = skill.effect;
  view.effectDuration = skill.duration;
  Picture(card, "suitcase", "textures/manager_suitcase", Right(24, 3, 120, 110));
  Caption(body, "ManagerSellHint", Ink(23), Top(0, 158, kCardSize.x, 48));

  // Shared by both wells, so the two buttons stand at the same height.
  const Place button = Bottom(0, 14, 260, 88);
  Object& half = Panel(body, "half", kWell, BottomLeft(0, 0, 292, 230)).object();
  // The amount called refund belongs to the plain Sell, and price to the sale with an ad. Swapping
  // the two would show the wrong sum above a button.
  view.refund = SaleOffer(half, "refund", "ManagerSellHalf");
  TextButton(half, "btnSell", Tint::Red, "ManagerSell", button).button.Calls(view, &SellManagerView::Sell);
  Object& whole = Panel(body, "whole", kWell, BottomRight(0, 0, 292, 230)).object();
  view.price = SaleOffer(whole, "price", "ManagerSellWhole");
  AdButton(whole, "btnSellWithAd", "ManagerSell", button).button.Calls(view, &SellManagerView::SellWithAD);

  dialog.close.Calls(view, &SellManagerView::Close);
  main.views.sellManagerWin = window;
}

}  // namespace lw
