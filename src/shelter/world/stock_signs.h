// Signs on a floor that depend on the stock: what the player can afford, and what there is still room for.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelter/world/floor.h"

namespace lw::shelter {

// Is brought up to date when it appears, and whenever a stock or a capacity changes.
class StockSign : public Component {
 public:
  Handle<Floor> floor;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;
  virtual void Refresh() = 0;
};

// The level of an open floor, with an arrow while its upgrade can be paid.
class UpgradeSign : public StockSign {
 public:
  Handle<Object> level, arrow;

 private:
  void Refresh() override;
};

// The price of a locked floor, below a button that is grey until it can be paid.
class PriceSign : public StockSign {
 public:
  struct Price {
    Handle<Image> icon;
    Handle<Text> amount;
  };
  std::array<Price, 3> prices;
  Handle<Image> button;

 private:
  void Refresh() override;
};

// What a waiting harvest brings, or the warning that it would be lost to a full store.
class YieldSign : public StockSign {
 public:
  Handle<Text> text;

 private:
  void Refresh() override;
};

}  // namespace lw::shelter
