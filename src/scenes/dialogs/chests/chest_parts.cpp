/*
 * Assembles decorative pieces that the chest windows place where they like. Each function adds its
 * own object under the given parent and returns a reference to it or its parts, so the parent's
 * tree owns everything. Radiance starts its particles by itself, while Fireworks and Sparks leave
 * playOnEnable unset and wait to be played.
 */
#include "scenes/dialogs/chests/chest_parts.h"

#include "engine/anim/particles.h"
#include "scenes/kit/kit.h"

namespace lw {

using namespace kit;
using namespace theme;

namespace {

void Emitter(Object& parent, std::string name, ParticleSettings settings) {
  parent.AddChild(std::move(name)).Add<Particles>(std::move(settings));
}

}  // namespace

BannerParts ChestBanner(Object& parent, std::string name, std::string textName, const Place& place) {
  Image& banner = Picture(parent, std::move(name), {}, place);
  // The label is a child of the picture, so the name moves and hides with the banner.
  return {banner, Label(banner.object(), std::move(textName), Outlined(kTitleSize), At(0, 7, 272, 50))};
}

Object& Radiance(Object& parent, std::string name, Color color, int richness, const Place& place) {
  Object& light = Box(parent, std::move(name), place);
  Picture(light, "glow", "fx/glow", Inset()).color = color.WithAlpha(0.6F);
  for (int layer = 0; layer < richness; ++layer) {
    const auto depth = static_cast<float>(layer);
    const float direction = layer % 2 == 0 ? -1 : 1;
    // Each further layer reaches 40 further out, turns more slowly and runs against the one
    // before. A richness of 3 gives insets of 0, -40 and -80 with speeds of -26, 20 and -14.
    Rays(light, color.WithAlpha(0.5F), Inset(-40 * depth), direction * (26 - 6 * depth));
  }
  // The area comes from the size in the place, not from the box as laid out, so the place should
  // carry a real size. A richness of 3 emits 18 a second.
  Emitter(light, "twinkles",
          {.rate = 6.0F * static_cast<float>(richness),
           .life = {0.9F, 1.5F},
           .area = place.size * 0.65F,
           .speed = {15, 50},
           .spread = 50,
           .size = {18, 40},
           .endScale = 0.3F,
           .playOnEnable = true});
  return light;
}

Object& Fireworks(Object& parent, std::string name, const Place& place) {
  Object& show = Box(parent, std::move(name), place);
  // A single large particle that swells as it fades out of the way: 520 * 2.4 = 1248 at the end of
  // its 0.45 seconds.
  Emitter(show, "flash",
          {.sprite = "fx/glow",
           .burst = 1,
           .life = {0.45F},
           .speed = {0},
           .size = {520},
           .endScale = 2.4F,
           .additive = true});
  Emitter(show, "stars",
          {.sprite = "fx/star",
           .burst = 16,
           .life = {0.8F, 1.3F},
           .speed = {380, 760},
           .drag = 2.2F,
           .spin = 260,
           .size = {26, 54},
           .color = kGold});
  // The longest-lived of the three, at up to 2.3 seconds, so it decides how long the whole show
  // lasts.
  Emitter(show, "confetti",
          {.sprite = "fx/confetti",
           .burst = 70,
           .life = {1.4F, 2.3F},
           .speed = {300, 900},
           .spread = 170,
           .gravity = 520,
           .drag = 2,
           .spin = 480,
           .size = {14, 26},
           .palette = {kGold, Color::Hex(0xFF7A6B), Color::Hex(0x62BDFF), Color::Hex(0x8FE05A),
                       Color::Hex(0xC88BFF)}});
  return show;
}

Object& Sparks(Object& parent, std::string name, const Place& place) {
  Object& ring = Box(parent, std::move(name), place);
  Emitter(
      ring, "sparks",
      {.burst = 22, .area = place.size, .speed = {120, 300}, .drag = 2.5F, .size = {22, 46}, .color = kGold});
  return ring;
}

Object& Curtain(Object& parent) {
  Object& curtain = Backdrop(parent);
  // Only the colour changes; whatever else Backdrop sets up stays in force.
  curtain.Get<Image>()->color = kNight.WithAlpha(0.94F);
  return curtain;
}

Object& Invitation(Object& parent, std::string_view key, const Place& place) {
  Object& words = Caption(parent, key, Outlined(kHeadingSize, Align::Center, kGold), place).object();
  words.Add<IdleMotion>(IdleMotion::Kind::Throb, 0.04F, 1.2F);
  return words;
}

}  // namespace lw
