/*
 * Ties the tabs, the grid and the large card together. Switching a tab on sets `showType` and
 * rebuilds the grid through RefreshView, which begins with the card in use shown large. Tiles
 * report taps to Selected, and the chest data reports a change of the card in use to
 * UseCardCallBack. Selection and use are kept as ids and turned into tiles only when needed, so an
 * id without a tile does no harm.
 */
#include "views/dialogs/chests/card_list_view.h"

#include "data/config/l_chest_manager.h"
#include "data/map_lookup.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "views/dialogs/chests/card_item_view.h"
#include "views/dialogs/chests/card_item_view2.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr float kTabLift = 15;

ChestDataMgr& Chests() { return ZGameDataMgr::_chestDataMgr(); }

}  // namespace

void CardListView::OnCreate() {
  for (int index = 0; index < kTabs; ++index) {
    toggles[index]->changed.Connect(*this, [this, index](bool on) { ToggleClick(on, index); });
  }
}

void CardListView::OnEnable() {
  Listen(Chests().useCardHandler, &CardListView::UseCardCallBack);
  Listen(Chests().openChestRefresh, &CardListView::RefreshView);
  Listen(Chests().chestCountChange, &CardListView::RefreshChestBtn);
  // This switch triggers ToggleClick, which fills the grid; the tabs must therefore be connected
  // in OnCreate.
  toggles.at(static_cast<std::size_t>(showType))->SetOn(true);
}

// With every tab off, switching one on builds the grid anew at the next opening.
void CardListView::OnDisable() {
  for (const auto& toggle : toggles) toggle->SetOn(false);
}

void CardListView::ToggleClick(bool on, int index) {
  images.at(index)->SetPosition(0, on ? kTabLift : 0);
  // A change of tabs also reports the one going off, which only has to drop its image.
  if (!on) return;
  soundManager()->SoundUIClick();
  showType = static_cast<CardType>(index);
  RefreshView();
}

void CardListView::RefreshChestBtn() { chestBtn->SetActive(!Chests().chestInfos().empty()); }

void CardListView::RefreshView() {
  RefreshChestBtn();
  // The map is emptied first, so no id can lead to a tile that is being destroyed.
  for (const auto& [id, tile] : std::exchange(items, {})) tile->object().SetActive(false).Destroy();
  curIndex = kNoCard;
  InitCards();
  Start(LayOutOnce());
}

// A selected tile moves to the front of its siblings, which must not reorder the grid.
Routine CardListView::LayOutOnce() {
  content->Get<GridLayout>()->SetEnabled(true);
  // The layout stays on just long enough to place the new tiles.
  co_await EndOfFrame();
  content->Get<GridLayout>()->SetEnabled(false);
}

void CardListView::InitCards() {
  curUsing = Chests().GetUsingCardID(showType);
  itemBig->SetCardID(curUsing);
  const auto& catalogue = LChestManager::cardInfos();
  // Two passes put owned cards before locked ones, each group in reverse catalogue order: of 1 to
  // 4 with 2 and 4 owned, the grid shows 4, 2, 3, 1.
  for (const bool owned : {true, false}) {
    for (auto row = catalogue.rbegin(); row != catalogue.rend(); ++row) {
      const auto& [id, card] = *row;
      if (card.cardType() == showType && Chests().cardOwnInfos().contains(id) == owned) {
        AddTile(Chests().GetCardInfoByID(id));
      }
    }
  }
}

void CardListView::AddTile(std::shared_ptr<const CardInfo> card) {
  auto& tile = *content->Instantiate(cardItem, Numbered("card", card->id())).Get<CardItemView>();
  items[card->id()] = tile;
  // Moving empties `card`, so its id has to be read before this.
  tile.cardInfo = std::move(card);
  tile.action = Callback<int>(*this, &CardListView::Selected);
}

// Gives an empty handle for an id not in the grid, which the callers test for.
Handle<CardItemView> CardListView::TileOf(int id) const { return ValueOrDefault(items, id); }

void CardListView::Selected(int id) {
  soundManager()->SoundUIClick();
  // Compared before Unselected, which resets `curIndex`. With 5 selected, a tap on 5 only clears
  // it, while a tap on 7 clears 5 and selects 7.
  const bool again = id == curIndex;
  Unselected();
  if (again) return;
  if (const auto tile = TileOf(id)) tile->Selected();
  // Set for a locked card too: its tile shows no highlight, but the large card still changes.
  curIndex = id;
  itemBig->SetCardID(id);
}

void CardListView::Unselected() {
  if (const auto tile = TileOf(curIndex)) tile->Unselected();
  curIndex = kNoCard;
}

// Ignores a card outside the current grid. Both tiles ask the chest data about their state, and
// `curUsing` changes last because it still leads to the former tile.
void CardListView::UseCardCallBack(CardType /*type*/, int id) {
  const auto used = TileOf(id);
  if (!used) return;
  Unselected();
  used->RefreshBtnState();
  if (const auto former = TileOf(curUsing)) former->RefreshBtnState();
  curUsing = id;
}

void CardListView::OpenShop() {
  soundManager()->SoundUIClick();
  viewManager()->OpenShopView(ShopType::Chest);
}

void CardListView::OpenChests() {
  soundManager()->SoundUIClick();
  viewManager()->OpenChestsView();
}

}  // namespace lw
