// What the windows that present a chest have in common: its banner, and the light around it.
#pragma once

#include "scenes/kit/widgets.h"

namespace lw {

struct BannerParts {
  Image& picture;
  Text& name;
};
// The view chooses the picture.
BannerParts ChestBanner(Object& parent, std::string name, std::string textName, const kit::Place& place);

// Turning rays and twinkles, in a box of their own; `richness`, from 1 to 3, adds more of both.
Object& Radiance(Object& parent, std::string name, Color color, int richness, const kit::Place& place);
// Particles for `PlayAll`: a flash with stars and confetti, and a ring of sparks.
Object& Fireworks(Object& parent, std::string name, const kit::Place& place);
Object& Sparks(Object& parent, std::string name, const kit::Place& place);

// Darker than a dialog's backdrop, for windows that have no frame.
Object& Curtain(Object& parent);
// Throbbing words that ask for a tap.
Object& Invitation(Object& parent, std::string_view key, const kit::Place& place);

}  // namespace lw
