// A pack of skill points in the shop, sold for diamonds or for coins at a rising price.
#pragma once

#include <optional>

#include "data/config/skill_item.h"
#include "views/view_base.h"

namespace lw {

class Button;
class Image;
class Text;

class SkillpointShopItemView : public ViewBase {
 public:
  void BuyByGold();
  void BuyByDiamond();

  // The shop sets it right after making the tile.
  std::optional<SkillShopItem> info;

  Handle<Text> title, goldCost, diamondCost, skillpointValue, goldValue;
  Handle<Button> goldBtn, diamondBtn;
  Handle<Image> skillpointIcon, skillpointIcon2, tenTimes;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  BigNumber GoldCost() const;
  bool HasGold() const;
  bool HasDiamonds() const;
  void RefreshButtons();
  void RefreshPrice();
  void RefreshPoints();
  void Grant(bool isGold);
};

}  // namespace lw
