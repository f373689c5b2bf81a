/*
 * Builds the shop's three lists of offers once, then scrolls to the wanted section at each
 * opening. The scroll waits for the layout, because each section is placed by the height of the
 * one above. While the shop is open, purchase events refresh the limit of the matching boost or
 * chest tile.
 */
#include "views/dialogs/shop/shop_view.h"

#include "core/numbered.h"
#include "data/config/l_boost_manager.h"
#include "data/config/l_chest_manager.h"
#include "data/config/l_research_manager.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/tween.h"
#include "views/dialogs/chests/chest_shop_item_view.h"
#include "views/dialogs/shop/boost_shop_item_view.h"
#include "views/dialogs/shop/skillpoint_shop_item_view.h"
#include "views/tutorial/guide_controller.h"

namespace lw {
namespace {

constexpr float kScrollSeconds = 0.5F;
constexpr float kRoomAboveBanner = 20;

template <class View>
View& AddOffer(std::vector<Handle<View>>& offers, Object& section, const Template& build, const char* kind,
               int id) {
  View& offer = *section.Instantiate(build, Numbered(kind, id)).Get<View>();
  offers.emplace_back(offer);
  return offer;
}

// Positions fall below zero going down the page: a top at -100 with a height of 300 gives a bottom
// at -400.
float BottomOf(const Object& section) { return section.anchoredPosition().y - section.size().y; }

void HangBelow(const Object& above, Object& banner, Object& section) {
  banner.SetAnchoredPosition({0, BottomOf(above)});
  section.SetAnchoredPosition({0, BottomOf(above) - ShopView::kBannerHeight});
}

}  // namespace

void ShopView::OnCreate() {
  for (const BoostItem& row : LBoostManager::GetEnumerator()) {
    AddOffer(bootsItems, *content1, shopItem, "boost", row.boostID()).boostData = row;
  }
  for (const SkillShopItem& row : LResearchManager::GetSkillpointEnumerator()) {
    AddOffer(skillPointItems, *content2, skillpointItem, "points", row.shopID()).info = row;
  }
  for (const ChestItem& row : LChestManager::GetChestEnumerator()) {
    AddOffer(chestItems, *content3, chestItem, "chest", row.index()).chestData = row;
  }
}

void ShopView::OnEnable() {
  Listen(ZGameDataMgr::_boostMgr().buyBoost, &ShopView::RefreshBoostLimit);
  Listen(ZGameDataMgr::_chestDataMgr().buyChest, &ShopView::RefreshChestLimit);
  Start(ShowSection());
}

void ShopView::OnDisable() {
  // The scroll must not run on after closing; the handle may already be empty when the shop is
  // torn down.
  if (content) tween::Kill(*content);
}

Routine ShopView::ShowSection() {
  co_await EndOfFrame();  // The sections know their heights only after the layout.
  StackSections();
  // A page of 1500 in a viewport of 900 can scroll by 600, so an offset of 800 stops there. A page
  // shorter than the viewport gives 0.
  const float end = std::max(0.0F, content->size().y - viewport->size().y);
  tween::MoveY(*content, std::min(SectionOffset(), end), kScrollSeconds);
}

void ShopView::StackSections() {
  // The second section must be placed before the third, which reads its position. The last bottom,
  // negated, is the page's height.
  HangBelow(*content1, *banner2, *content2);
  HangBelow(*content2, *banner3, *content3);
  content->SetSizeDelta({0, -BottomOf(*content3)});
}

float ShopView::SectionOffset() const {
  // A banner at -700 gives a scroll of 680, which leaves 20 above it.
  if (shopType == ShopType::SkillPoint) return std::abs(banner2->position().y + kRoomAboveBanner);
  if (shopType == ShopType::Chest) return std::abs(banner3->position().y + kRoomAboveBanner);
  return 0;
}

void ShopView::RefreshBoostLimit(const std::shared_ptr<BoostItem>& boost) {
  for (const auto& offer : bootsItems) {
    if (offer->boostData->boostID() == boost->boostID()) return offer->RefreshLimit();
  }
}

void ShopView::RefreshChestLimit(int index) {
  for (const auto& offer : chestItems) {
    if (offer->chestData->index() == index) return offer->RefreshLimit();
  }
}

Object* ShopView::GetFirstCell() const {
  return bootsItems.empty() ? nullptr : &bootsItems.front()->object();
}

void ShopView::Close() {
  DialogView::Close();
  guideController()->DoNextGuide();
}

}  // namespace lw
