/*
 * Runs the carousel of held chests and the deal of cards that follows an opening. The pages live
 * in a map ordered by chest type, and curIndex, counted from 1, names the one in view; PlacePages
 * derives positions and roles from both. The manager's openChestHandler leads to OpenChest, which
 * lays the cards on the deck and starts Deal. Click then hurries the deal or, once actionFinish is
 * set, clears it away and brings the opened chest's page up to date.
 */
#include "views/dialogs/chests/chest_view.h"

#include <algorithm>

#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/chests/card_item_view3.h"
#include "views/dialogs/chests/chest_item_view.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"

namespace lw {
namespace {

constexpr float kSlideSeconds = 0.5F;
constexpr float kAppearSeconds = 0.3F;
constexpr float kFlySeconds = 0.5F;
constexpr float kSecondsBetweenCards = 0.5F;
constexpr float kHurried = 0.1F;
constexpr Vec2 kDeck{0, -240};
constexpr float kDeckScale = 0.5F;

Vec3 PlaceOfCard(int index) {
  constexpr int kColumns = 3;
  constexpr Vec2 kFirst{-190, -217}, kStep{190, -250};
  // Cards fill rows of three from the left, downwards. Index 4 is column 1 of row 1: x = -190 +
  // 190 = 0, y = -217 - 250 = -467.
  return {kFirst + kStep * Vec2(index % kColumns, index / kColumns), 0};
}

ChestDataMgr& Chests() { return ZGameDataMgr::_chestDataMgr(); }

}  // namespace

void ChestView::OnEnable() {
  // Leftovers of an earlier showing go first, since the dialog may have been closed in the middle
  // of a deal.
  ClearCards();
  content->DestroyChildren();
  items.clear();
  if (Chests().chestInfos().empty()) {
    object().SetActive(false);
    return;
  }
  curIndex = 1;
  AddMissingPages();
  content->SetPosition(0, 0);
  ShowDeal(false);
  Listen(Chests().openChestHandler, &ChestView::OpenChest);
  Listen(Chests().chestCountChange, &ChestView::ChestsChanged);
  TavoAdManager::instance()->ShowBannerAd();
}

void ChestView::OnDisable() {
  tween::KillWithin(object());
  TavoAdManager::instance()->HideBannerAd();
}

void ChestView::Close() {
  tween::KillWithin(object());
  DialogView::Close();
}

// ---- The pages

void ChestView::AddMissingPages() {
  for (const auto& [type, count] : Chests().chestInfos()) {
    // Pages that exist are kept, so this serves the first filling as well as later arrivals.
    if (items.contains(type)) continue;
    items[type] = content->Instantiate(chestItem, Numbered("chest", type)).Get<ChestItemView>();
    items[type]->chestType = type;
  }
}

// A free chest may arrive at any moment. Its page joins without moving the one that the player looks at.
void ChestView::ChestsChanged() {
  for (const auto& [type, page] : items) page->ShowCount();
  const int pagesBefore = PageCount();
  // Insertion leaves map iterators valid, so this still points at the page in view when its index
  // has changed.
  const auto shown = std::next(items.begin(), curIndex - 1);
  AddMissingPages();
  if (PageCount() == pagesBefore) return;
  curIndex = static_cast<int>(std::distance(items.begin(), shown)) + 1;
  tween::Kill(*content);
  // Say page 2 is in view and a new type sorts before it: curIndex becomes 3. The content jumps
  // from -440 to -880 while the page goes from 440 to 880, so it stays where the player sees it.
  content->SetPosition(CurrentOffset(), 0);
  PlacePages();
}

void ChestView::PlacePages() {
  using enum ChestItemView::Role;
  // During a deal the neighbours vanish entirely, and only the opened chest stays in sight above
  // the cards.
  const auto others = cardContent->activeSelf() ? Hidden : Beside;
  int index = 0;
  for (const auto& [type, page] : items) {
    page->object().SetPosition(kPageWidth * static_cast<float>(index), 0);
    page->SetRole(++index == curIndex ? Current : others);
  }
  preBtn->SetActive(PageCount() > 1);
  nextBtn->SetActive(PageCount() > 1);
}

void ChestView::Turn(int pages) {
  soundManager()->SoundUIClick();
  curIndex = std::clamp(curIndex + pages, 1, PageCount());
  SlideToCurrent();
}

void ChestView::SlideToCurrent() {
  PlacePages();
  tween::Kill(*content);
  tween::MoveX(*content, CurrentOffset(), kSlideSeconds);
}

void ChestView::RefreshCount(ChestType type) {
  const auto page = items.find(type);
  if (page == items.end()) return;
  // With chests of the type left, the page stays and only closes its chest again.
  if (Chests().GetOwnCount(type) > 0) return page->second->RefreshCount();
  page->second->object().SetActive(false).Destroy();
  items.erase(page);
  if (items.empty()) {
    object().SetActive(false);
    return;
  }
  // Losing the last of three pages takes curIndex from 3 to 2. Losing an earlier one leaves the
  // index alone, and the page that followed slides into view.
  curIndex = std::min(curIndex, PageCount());
  SlideToCurrent();
}

// ---- The deal

void ChestView::OpenChest(ChestType type, const CardDraw& draw) {
  ClearCards();
  actionFinish = false;
  speed = 1;
  _chestType = type;
  ShowDeal(true);
  for (const auto& [id, copies] : draw) {
    Object& tile = cardContent->Instantiate(cardItem, Numbered("dealt", id));
    tile.SetPosition(kDeck);
    tile.SetScale(kDeckScale);
    tile.Get<CanvasGroup>()->alpha = 0;
    cardItems.emplace_back(tile.Get<CardItemView3>())->SetCardIDAndCount(id, copies);
  }
  Start(Deal());
}

Routine ChestView::Deal() {
  for (int index = 0; index < std::ssize(cardItems); ++index) {
    CardItemView3& card = *cardItems[index];
    Object& tile = card.object();
    soundManager()->SoundChestDeal();
    // speed is read afresh for each card, so a tap shortens the waits and moves that start after
    // it, not those under way. At full length a card takes 0.3 + 0.5 = 0.8 seconds and the next
    // sets out after 0.5, so their moves overlap.
    tween::Fade(*tile.Get<CanvasGroup>(), 1, kAppearSeconds * speed);
    tween::Scale(tile, 1, kAppearSeconds * speed)
        .Then(tween::Move(tile, PlaceOfCard(index), kFlySeconds * speed))
        .OnComplete(card, [&card] {
          soundManager()->SoundChestCard();
          card.Action();
        });
    co_await Seconds(kSecondsBetweenCards * speed);
  }
  actionFinish = true;
  finishHint->SetActive(true);
}

void ChestView::Click() {
  if (!actionFinish) {
    speed = kHurried;
    return;
  }
  ClearCards();
  // The deal layer must be off before the pages are placed, or the neighbours would remain hidden.
  ShowDeal(false);
  RefreshCount(_chestType);
}

void ChestView::ShowDeal(bool shown) {
  cardContent->SetActive(shown);
  controls->SetActive(!shown);
  finishHint->SetActive(false);
  PlacePages();
}

void ChestView::ClearCards() {
  // Deal indexes cardItems between its waits, so it has to stop before the list is emptied.
  StopRoutines();
  for (const auto& card : std::exchange(cardItems, {})) card->object().Destroy();
}

}  // namespace lw
