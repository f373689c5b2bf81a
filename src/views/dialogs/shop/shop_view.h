// The shop: one scrolling page of boosts, skill points and chests, which opens at the section asked for.
#pragma once

#include <memory>
#include <vector>

#include "views/dialog_view.h"
#include "views/view_manager.h"

namespace lw {

class BoostShopItemView;
class ChestShopItemView;
class SkillpointShopItemView;

class ShopView : public DialogView {
 public:
  static constexpr float kBannerHeight = 100;

  void Close() override;
  // The first boost offer, if there is one.
  Object* GetFirstCell() const;
  void RefreshBoostLimit(const std::shared_ptr<BoostItem>& boost);
  void RefreshChestLimit(int index);

  ShopType shopType = ShopType::Boost;

  Template shopItem, skillpointItem, chestItem;
  Handle<Object> content, viewport;
  // These hang from the top of the page by their top edges.
  Handle<Object> content1, banner2, content2, banner3, content3;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ShowSection();
  void StackSections();
  float SectionOffset() const;

  std::vector<Handle<BoostShopItemView>> bootsItems;
  std::vector<Handle<SkillpointShopItemView>> skillPointItems;
  std::vector<Handle<ChestShopItemView>> chestItems;
};

}  // namespace lw
