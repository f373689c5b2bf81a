/*
 * Makes particles late, when they are drawn, and places them by age. `Play` opens a stream by
 * setting the time of its next birth and its end; `CatchUp` makes the births that have fallen due,
 * dated in the past, and drops the dead. `DrawOne` turns an age into position, angle, size and
 * color, so a skipped frame changes nothing in a flight.
 */
#include "engine/anim/particles.h"

#include <cmath>
#include <limits>

#include "engine/platform/random.h"
#include "engine/render/material.h"

namespace lw {
namespace {

// The share of its life in which a particle grows to full size, so that none pops into view.
constexpr float kGrowth = 0.1F;

float Pick(Range range) { return CosmeticRandom().Float(range.min, range.max); }
float Around(float width) { return Pick({-width / 2, width / 2}); }
Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// A factor that goes from white, which changes nothing, to the tint. With a tint of alpha 0, a
// share of 0.25 leaves alpha 0.75.
Color Towards(Color tint, float share) {
  return {Lerp(1.0F, tint.r, share), Lerp(1.0F, tint.g, share), Lerp(1.0F, tint.b, share),
          Lerp(1.0F, tint.a, share)};
}

}  // namespace

Particles::Particles(ParticleSettings settings)
    : settings_(std::move(settings)), sprite_(LoadSprite(settings_.sprite)) {}

void Particles::Play() {
  // Births still due from a running stream are made first, as the lines below overwrite its times.
  CatchUp();
  for (int i = 0; i < settings_.burst; ++i) Emit(GameTime());
  if (settings_.rate <= 0) return;
  nextBirth_ = GameTime();
  streamEnd_ = settings_.duration > 0 ? nextBirth_ + settings_.duration : std::numeric_limits<double>::max();
}

void Particles::Stop() {
  // Without this, particles due since the last draw would be missing.
  CatchUp();
  streamEnd_ = 0;
}

void Particles::Clear() {
  particles_.clear();
  streamEnd_ = 0;
}

// Asks the clock and not just the list, since a stream that has not been drawn lately has births
// that are not in the list yet.
bool Particles::IsPlaying() const {
  const double now = GameTime();
  if (nextBirth_ < streamEnd_ && now < streamEnd_ + settings_.life.max) return true;
  return std::any_of(particles_.begin(), particles_.end(),
                     [now](const Particle& particle) { return now < particle.birth + particle.life; });
}

Material& Particles::material() {
  if (!material_) material_ = std::make_shared<Material>();
  return *material_;
}

void Particles::OnEnable() {
  if (settings_.playOnEnable) Play();
}

void Particles::CatchUp() {
  const double now = GameTime();
  // Those that would have died unseen are never made.
  nextBirth_ = std::max(nextBirth_, now - settings_.life.max);
  // The rate is above 0 whenever this loop runs, because only `Play` opens a stream and it returns
  // early for a rate of 0. A rate of 10 spaces births 0.1 seconds apart, however long the frames
  // are.
  for (; nextBirth_ <= now && nextBirth_ < streamEnd_; nextBirth_ += 1.0 / settings_.rate) Emit(nextBirth_);
  std::erase_if(particles_,
                [now](const Particle& particle) { return now >= particle.birth + particle.life; });
}

void Particles::Emit(double birth) {
  const std::vector<Color>& palette = settings_.palette;
  Particle& particle = particles_.emplace_back();
  particle.birth = birth;
  particle.life = Pick(settings_.life);
  particle.start = {Around(settings_.area.x), Around(settings_.area.y)};
  // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
  particle.velocity = Heading(settings_.direction + Around(settings_.spread));
  particle.velocity *= Pick(settings_.speed);
  particle.angle = settings_.spin == 0 ? 0 : Around(360);
  particle.spin = Around(2 * settings_.spin);
  particle.size = Pick(settings_.size);
  particle.color = palette.empty() ? settings_.color : CosmeticRandom().OneOf(palette);
}

void Particles::Draw(DrawList& list, const Surface& surface) {
  if (particles_.empty() && nextBirth_ >= streamEnd_) return;
  CatchUp();
  const Sprite swapped = material_ ? material_->GetTexture(Material::kMainTexture) : Sprite();
  const Sprite sprite = swapped ? swapped : sprite_;
  if (!sprite) return;
  for (Particle& particle : particles_) DrawOne(list, surface, sprite, particle);
}

void Particles::DrawOne(DrawList& list, Surface surface, Sprite sprite, Particle& particle) const {
  if (settings_.trail) {
    // Remembered at the first draw and used from then on. Only the origin is held; the axes still
    // follow the object's turning and scaling.
    if (!particle.emitter) particle.emitter = Vec2(surface.toScreen.origin);
    surface.toScreen.origin = {*particle.emitter, 0};
  }
  const auto age = static_cast<float>(GameTime() - particle.birth);
  const float progress = age / particle.life;
  // With drag, the path approaches velocity / drag: a drag of 2 never carries a particle farther
  // than half a second of its first speed.
  const float travel = settings_.drag > 0 ? (1 - std::exp(-settings_.drag * age)) / settings_.drag : age;
  const Vec2 at = particle.start + particle.velocity * travel - Vec2(0, settings_.gravity * age * age / 2);
  const Vec2 x = Heading(particle.angle + particle.spin * age);
  surface.toScreen = surface.toScreen * Affine{.x = {x, 0}, .y = {-x.y, x.x, 0}, .origin = {at, 0}};

  const float scale = Lerp(0.4F, 1.0F, progress / kGrowth) * Lerp(1.0F, settings_.endScale, progress);
  // Sets the width and keeps the picture's proportions: a 64 by 32 sprite at size 16 and scale 1
  // has a half of 8 by 4.
  const Vec2 half = sprite.Size() * (particle.size * scale / sprite.Size().x / 2);
  // Squared, so that a particle stays bright for most of its life.
  const Paint paint{.color = color * particle.color * Towards(settings_.endTint, progress * progress),
                    .blend = settings_.additive ? Blend::Additive : Blend::Normal};
  list.AddSprite(surface, sprite, {-half, half}, paint);
}

void PlayAll(Object& root) {
  for (Particles* particles : root.GetAllInChildren<Particles>()) particles->Play();
}

}  // namespace lw
