/*
 * Builds the rows of owned and running boosts and keeps them in step with the model's events.
 * Enabling fills both lists through the same handlers that later events use, and disabling
 * discards the rows, so each opening starts afresh. Changes to the rows end in RowsChanged, which
 * sets the two empty notices and measures the page again.
 */
#include "views/dialogs/shop/boosts_view.h"

#include "core/numbered.h"
#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "views/dialogs/shop/boost_item_view.h"
#include "views/dialogs/shop/boost_using_view.h"
#include "views/game_sound_manager.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"

namespace lw {
namespace {

// Hidden first, so that the rows made in the same frame are not laid out behind it.
void Discard(Object& row) { row.SetActive(false).Destroy(); }

}  // namespace

void BoostsView::OnEnable() {
  BoostMgr& boosts = ZGameDataMgr::_boostMgr();
  Listen(boosts.useBoost, &BoostsView::UsingBoost);
  Listen(boosts.buyBoost, &BoostsView::BuyABoost);
  Listen(boosts.removeBoost, &BoostsView::RowsChanged);
  for (const auto& [id, boost] : boosts.boostItems()) BuyABoost(boost);
  for (const auto& boost : boosts.boostsUsing()) UsingBoost(boost);
  RowsChanged();
}

void BoostsView::OnDisable() {
  while (!items.empty()) Forget(items.begin()->first);
  // A countdown row destroys itself when its boost ends, so a handle here may be empty.
  for (const auto& row : std::exchange(usingItems, {})) {
    if (row) Discard(*row);
  }
}

void BoostsView::BuyABoost(const std::shared_ptr<BoostItem>& boost) {
  const int id = boost->boostID();
  // One row stands for a whole stack, so buying a boost already listed only updates its count.
  if (items.contains(id)) return items[id]->RefreshCount();

  auto& row = *content->Instantiate(item, Numbered("owned", id)).Get<BoostItemView>();
  row.boostData = boost;
  row.usedUp.Connect(*this, [this, id] {
    Forget(id);
    RowsChanged();
  });
  items[id] = row;
  if (!GetFirstItem()) firstItem = row.object();
  RowsChanged();
}

void BoostsView::UsingBoost(const std::shared_ptr<BoostItem>& boost) {
  if (!boost) return;
  Object& row = usingContent->Instantiate(usingItem, Numbered("running", boost->multiple()));
  row.Get<BoostUsingView>()->boostData = boost;
  usingItems.emplace_back(row);
  RowsChanged();
}

void BoostsView::Forget(int boostID) {
  // Extracting takes the entry out of the map even if its row is gone; an unknown id changes
  // nothing.
  if (const auto row = items.extract(boostID); row && row.mapped()) Discard(row.mapped()->object());
}

void BoostsView::RowsChanged() {
  noneOwned->SetActive(items.empty());
  noneRunning->SetActive(ZGameDataMgr::_boostMgr().boostsUsing().empty());
  // Stopping the earlier routine leaves one pending measurement, however many rows change in a
  // frame.
  StopRoutines();
  Start(FitHeight());
}

Routine BoostsView::FitHeight() {
  // The new rows count in the content's height only after a layout.
  co_await NextFrame();
  scrollContet->SetSize({kPageWidth, content->size().y + kHeadHeight});
}

Object* BoostsView::GetFirstItem() const { return firstItem && !firstItem->doomed() ? &*firstItem : nullptr; }

void BoostsView::Open() {
  soundManager()->SoundUIClick();
  viewManager()->OpenShopView(ShopType::Boost);
}

void BoostsView::Close() {
  DialogView::Close();
  guideController()->DoNextGuide();
}

}  // namespace lw
