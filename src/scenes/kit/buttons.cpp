/*
 * Builds the tappable widgets out of panels, pictures and captions. `Tappable` is the base: it
 * turns an image into a button, and `BlankButton` applies it to a tinted panel. The labelled kinds
 * then put a face box on the blank button, inside its rim. Most text sizes derive from the height
 * of that face, so the button must have its size before its label is made. The parts come back as
 * references, for the caller to connect and store.
 */
#include "scenes/kit/buttons.h"

#include "core/i18n.h"

namespace lw::kit {
namespace {

Object& FaceOf(Button& button) { return Box(button.object(), "face", Inset(kOnFace)); }

// A button 86 high has a face of 86 - 4 - 12 = 70 and so a label size of 36.4, unless
// `kHeadingSize` is smaller.
float LabelSize(const Object& face) { return std::min(theme::kHeadingSize, face.size().y * 0.52F); }

}  // namespace

Button& Tappable(Image& face) {
  // The button sits on the same object as its face, so the image has to catch the taps for it.
  face.catchesTaps = true;
  auto& button = face.object().Add<Button>();
  button.face = face;
  return button;
}

Button& TapArea(Object& parent, std::string name, const Place& place) {
  Button& button = Tappable(Panel(parent, std::move(name), {}, place));
  // Keeps whatever is put on the area at its full size during a press.
  button.pressedScale = 1;
  return button;
}

Button& BlankButton(Object& parent, std::string name, theme::Tint tint, const Place& place) {
  return Tappable(Panel(parent, std::move(name), Tinted("ui/button_", tint), place));
}

LabelledButton TextButton(Object& parent, std::string name, theme::Tint tint, std::string_view key,
                          const Place& place) {
  Button& button = BlankButton(parent, std::move(name), tint, place);
  Object& face = FaceOf(button);
  return {button, Caption(face, key, theme::Outlined(LabelSize(face)), Inset())};
}

Button& IconButton(Object& parent, std::string name, theme::Tint tint, std::string_view icon,
                   const Place& place) {
  Button& button = BlankButton(parent, std::move(name), tint, place);
  Picture(button.object(), "icon", icon, Inset({8, 7, 8, 13}));
  return button;
}

LabelledButton MenuButton(Object& parent, std::string name, theme::Tint tint, std::string_view icon,
                          std::string_view key, const Place& place) {
  Button& button = BlankButton(parent, std::move(name), tint, place);
  Object& face = Box(button.object(), "face", Inset({5, 5, 5, 9}));
  // At a height of 108 the face is 94 high and the size at most 23.5. The icon then ends 28.2
  // above the foot while the label's box is 32.9 high, so the two overlap by a few units.
  const float size = std::min(theme::kSmallSize, face.size().y * 0.25F);
  Picture(face, "icon", icon, Inset({0, 0, 0, size * 1.2F}));
  return {button, Caption(face, key, theme::Outlined(size), Bottom(0, 0, face.size().x, size * 1.4F))};
}

PricedButton PriceButton(Object& parent, std::string name, theme::Tint tint, std::string_view key,
                         std::string_view currencyIcon, const Place& place) {
  Button& button = BlankButton(parent, std::move(name), tint, place);
  Object& face = FaceOf(button);
  const Vec2 half = face.size() * Vec2(1, 0.5F);
  const TextStyle style = theme::Outlined(std::min(theme::kHeadingSize, half.y * 0.66F));
  Text& label = Caption(face, key, style, Top(0, 2, half.x, half.y));
  const AmountParts price = Amount(face, "price", currencyIcon, style, Bottom(0, 2, half.x, half.y));
  return {button, label, price.icon, price.text};
}

PricedButton StripPriceButton(Object& parent, std::string name, std::string_view key, std::string priceName,
                              Color strip, const Place& place) {
  Button& button = BlankButton(parent, std::move(name), theme::Tint::Green, place);
  Object& face = FaceOf(button);
  const Vec2 room = face.size();
  // With a button 116 high the face has 100: the label takes 3 to 47 from the top and the strip 50
  // to 94, which leaves 3 units between them.
  const float height = room.y * 0.44F;
  Text& label = Caption(face, key, theme::Outlined(28), Top(0, 3, room.x, height));
  Image& ground = Panel(face, "strip", theme::kBlank, Bottom(0, room.y * 0.06F, room.x - 44, height));
  ground.color = strip;
  const AmountParts price = Amount(ground.object(), std::move(priceName), theme::kCoinIcon,
                                   theme::Ink(27, Align::Center, theme::kWhite), Inset({8, 0, 8, 0}));
  return {button, label, price.icon, price.text};
}

LabelledButton AdButton(Object& parent, std::string name, std::string_view key, const Place& place) {
  Button& button = BlankButton(parent, std::move(name), theme::Tint::Purple, place);
  Object& face = FaceOf(button);
  Text& label = Amount(face, "label", "Icon/icon_video", theme::Outlined(LabelSize(face)), Inset()).text;
  // With an empty key no `i18n` is added, and the text is left to the view.
  if (!key.empty()) label.object().Add<i18n>(key);
  return {button, label};
}

Button& CloseButton(Object& parent, std::string name, const Place& place) {
  return IconButton(parent, std::move(name), theme::Tint::Red, "ui/cross", place);
}

}  // namespace lw::kit
