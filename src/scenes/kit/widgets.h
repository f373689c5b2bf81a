// The pieces that show something. Each makes a child of `parent`; name it after the field that it is wired
// to.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

namespace lw::kit {

// Keeps its proportions. With an empty path it waits for the view to choose a picture.
Image& Picture(Object& parent, std::string name, std::string_view path, const Place& place);
// Stretched: one of the theme's panels, or a background.
Image& Panel(Object& parent, std::string name, std::string_view path, const Place& place);
// A coloured plate behind a portrait or an icon.
Image& Plate(Object& parent, std::string name, theme::Tint tint, const Place& place);

// A text that the view fills.
Text& Label(Object& parent, std::string name, const TextStyle& style, const Place& place);
// The localised text of a key, which also names the object.
Text& Caption(Object& parent, std::string_view key, const TextStyle& style, const Place& place);
// A ribbon with the text of a key on it, or with an empty text.
Text& Heading(Object& parent, std::string name, std::string_view key, const Place& place);

// An icon and a number, kept side by side however long the number gets. `name` is the text's.
struct AmountParts {
  Object& row;
  Image& icon;
  Text& text;
};
AmountParts Amount(Object& parent, std::string name, std::string_view icon, const TextStyle& style,
                   const Place& place);

// Returns the fill, named `name`, whose parent is the track.
Image& ProgressBar(Object& parent, std::string name, theme::Tint tint, const Place& place);
// A paler second fill behind a bar's own: where it will stand after a purchase.
Image& ProgressPreview(Image& fill, std::string name);

// A progress bar with a text on it, which the view fills.
struct LabelledBarParts {
  Image& fill;
  Text& text;
};
LabelledBarParts LabelledBar(Object& parent, std::string name, std::string textName, float textSize,
                             const Place& place);

// Looks like a button, but takes no tap.
Object& Tag(Object& parent, std::string name, theme::Tint tint, const Place& place);
// A throbbing tag with a word on it, for the edge of something that waits for a tap.
Object& Nudge(Object& parent, std::string name, theme::Tint tint, std::string_view key, const Place& place);
// Turning light, for behind something precious. With a negative time it turns the other way.
void Rays(Object& parent, Color color, const Place& place, float secondsPerTurn = 24);

// A throbbing red mark on the top right corner of the parent.
Object& Badge(Object& parent, std::string name);

// Names a part that a widget has named itself after the field that it is wired to.
template <std::derived_from<Component> Part>
Part& Named(Part& part, std::string name) {
  part.object().SetName(std::move(name));
  return part;
}

// "ui/button_" and the tint's name, for example.
std::string Tinted(std::string_view family, theme::Tint tint);

}  // namespace lw::kit
