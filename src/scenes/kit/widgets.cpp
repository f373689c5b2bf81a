/*
 * Builds the small display pieces of the interface as children of an object that the caller passes
 * in. The builders rest on one another: `Panel` makes a box with an image, `Picture` and `Plate`
 * refine it, and tracks, tags, rays and badges start from those. Text follows a similar path from
 * `Label` through `Caption` to `Heading`. The returned references point into the new objects, so a
 * caller can go on to wire or adjust them.
 */
#include "scenes/kit/widgets.h"

#include "core/i18n.h"
#include "engine/ui/layout.h"
#include "scenes/kit/motion.h"

namespace lw::kit {
namespace {

constexpr float kIconToTextSize = 1.3F;
constexpr float kTrackRim = 3;

Image& BarFill(Object& track, std::string name, Sprite sprite) {
  auto& fill = Box(track, std::move(name), Inset(kTrackRim)).Add<Image>(sprite);
  fill.fill = Fill::Horizontal;
  // A new bar is empty until its owner sets the amount.
  fill.fillAmount = 0;
  return fill;
}

Vec2 AnchorOf(Align align) {
  if (align == Align::Center) return anchor::kCenter;
  return align == Align::Left ? anchor::kLeft : anchor::kRight;
}

}  // namespace

std::string Tinted(std::string_view family, theme::Tint tint) {
  // Indexed by the enum's value, so the names must stand in the order of `theme::Tint`: Amber is 2
  // and turns "ui/button_" into "ui/button_amber". A tint without a name here makes `at` throw.
  constexpr std::array kNames{"green", "blue", "amber", "red", "purple", "grey"};
  return std::string(family) + kNames.at(static_cast<std::size_t>(tint));
}

Image& Panel(Object& parent, std::string name, std::string_view path, const Place& place) {
  return Box(parent, std::move(name), place).Add<Image>(path.empty() ? Sprite() : LoadSprite(path));
}

Image& Picture(Object& parent, std::string name, std::string_view path, const Place& place) {
  Image& image = Panel(parent, std::move(name), path, place);
  image.preserveAspect = true;
  return image;
}

Image& Plate(Object& parent, std::string name, theme::Tint tint, const Place& place) {
  return Panel(parent, std::move(name), Tinted("ui/plate_", tint), place);
}

Text& Label(Object& parent, std::string name, const TextStyle& style, const Place& place) {
  return Box(parent, std::move(name), place).Add<Text>("", style);
}

Text& Caption(Object& parent, std::string_view key, const TextStyle& style, const Place& place) {
  // Without a key the object is called "label" and gets no `i18n`, so its text stays empty until
  // the caller fills it.
  Text& text = Label(parent, key.empty() ? "label" : std::string(key), style, place);
  if (!key.empty()) text.object().Add<i18n>(key);
  return text;
}

Text& Heading(Object& parent, std::string name, std::string_view key, const Place& place) {
  Object& ribbon = Panel(parent, std::move(name), theme::kRibbon, place).object();
  return Caption(ribbon, key, theme::Outlined(), Inset({36, 2, 36, 10}));
}

AmountParts Amount(Object& parent, std::string name, std::string_view icon, const TextStyle& style,
                   const Place& place) {
  Object& row = Box(parent, name + "Row", place);
  row.Add<RowLayout>(LineOptions{.spacing = style.size / 4, .align = AnchorOf(style.align), .shrink = true});
  // At the body size of 25 the icon is 32.5 square, the gap 6.25 and the text 37.5 high.
  const float side = style.size * kIconToTextSize;
  Image& picture = Picture(row, "icon", icon, Sized(side, side));
  Text& text = Label(row, std::move(name), style, Sized(0, style.size * 1.5F));
  // The text is made with width 0, and the fitter widens it to its content.
  text.object().Add<SizeFitter>(SizeFitter::Fit::Width);
  return {row, picture, text};
}

Image& ProgressBar(Object& parent, std::string name, theme::Tint tint, const Place& place) {
  Object& track = Panel(parent, name + "Track", "ui/track", place).object();
  return BarFill(track, std::move(name), LoadSprite(Tinted("ui/fill_", tint)));
}

Image& ProgressPreview(Image& fill, std::string name) {
  Image& preview = BarFill(*fill.object().parent(), std::move(name), LoadSprite("ui/fill_pale"));
  // First among the track's children, so it is drawn before the bar's own fill, which covers it up
  // to the current amount.
  preview.object().SetSiblingIndex(0);
  return preview;
}

LabelledBarParts LabelledBar(Object& parent, std::string name, std::string textName, float textSize,
                             const Place& place) {
  Image& fill = ProgressBar(parent, std::move(name), theme::Tint::Green, place);
  Object& track = *fill.object().parent();
  // The label joins the track after the fill, so it lies on top.
  return {fill, Label(track, std::move(textName), theme::Outlined(textSize), Inset({6, 0, 6, 0}))};
}

Object& Tag(Object& parent, std::string name, theme::Tint tint, const Place& place) {
  return Panel(parent, std::move(name), Tinted("ui/button_", tint), place).object();
}

Object& Nudge(Object& parent, std::string name, theme::Tint tint, std::string_view key, const Place& place) {
  Object& tag = Tag(parent, std::move(name), tint, place);
  tag.Get<Image>()->catchesTaps = true;  // It hangs over the edge of the button that it belongs to.
  tag.Add<IdleMotion>(IdleMotion::Kind::Throb, 0.07F, 0.9F);
  Caption(tag, key, theme::Outlined(theme::kSmallSize), Inset({8, 0, 8, 7}));
  return tag;
}

void Rays(Object& parent, Color color, const Place& place, float secondsPerTurn) {
  Image& rays = Picture(parent, "rays", "fx/rays", place);
  rays.color = color;
  // A full turn takes 24 seconds by default, which is 15 degrees a second.
  rays.object().Add<IdleMotion>(IdleMotion::Kind::Spin, 360.0F, secondsPerTurn);
}

Object& Badge(Object& parent, std::string name) {
  Object& badge = Picture(parent, std::move(name), "ui/badge", TopRight(-8, -8, 32, 32)).object();
  badge.Add<IdleMotion>(IdleMotion::Kind::Throb, 0.12F, 0.9F);
  return badge;
}

}  // namespace lw::kit
