// The pieces that are tapped. A `key` is a text's key; with an empty one the view fills the label itself.
//
//   TextButton(body, "btnSell", Tint::Red, "Sell", place).button.Calls(view, &SellView::Sell);
#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/widgets.h"

namespace lw::kit {

struct LabelledButton {
  Button& button;
  Text& label;
};

struct PricedButton {
  Button& button;
  Text& label;
  Image& icon;
  Text& price;
};

// Makes any picture or panel a button.
Button& Tappable(Image& face);
// Invisible.
Button& TapArea(Object& parent, std::string name, const Place& place);
// With a lip and nothing on it. What is put on it should keep `kOnFace` clear.
Button& BlankButton(Object& parent, std::string name, theme::Tint tint, const Place& place);
inline constexpr Edges kOnFace{10, 4, 10, 12};

LabelledButton TextButton(Object& parent, std::string name, theme::Tint tint, std::string_view key,
                          const Place& place);
Button& IconButton(Object& parent, std::string name, theme::Tint tint, std::string_view icon,
                   const Place& place);
// The icon above its label, as in the bottom bar.
LabelledButton MenuButton(Object& parent, std::string name, theme::Tint tint, std::string_view icon,
                          std::string_view key, const Place& place);
// The label above a price; about `theme::kPriceButtonHeight` high.
PricedButton PriceButton(Object& parent, std::string name, theme::Tint tint, std::string_view key,
                         std::string_view currencyIcon, const Place& place);
// A green one for coins. Its price stands on a strip of the colour `strip`, so that it can still be read when
// the view turns it red and the button grey.
PricedButton StripPriceButton(Object& parent, std::string name, std::string_view key, std::string priceName,
                              Color strip, const Place& place);
// Purple and with a video icon, so that the player knows an ad will play.
LabelledButton AdButton(Object& parent, std::string name, std::string_view key, const Place& place);
Button& CloseButton(Object& parent, std::string name, const Place& place);

}  // namespace lw::kit
