// Bursts and streams of small pictures from an object's origin. A particle's flight is a function of its age,
// worked out when it is drawn, so nothing runs in the frames between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace lw {

class Material;

// Each particle draws its own value from a range.
struct Range {
  float min = 0;
  float max = min;
};

struct ParticleSettings {
  // fx/spark, fx/star, fx/dust, fx/glow, fx/confetti and fx/rays are white, and made for this.
  std::string sprite = "fx/spark";
  // So many at once on `Play`, and then `rate` a second for `duration` seconds (0: until `Stop`).
  int burst = 0;
  float rate = 0;
  float duration = 0;
  Range life{0.6F, 0.9F};
  // The size of the box in which they are born.
  Vec2 area{};
  Range speed{60, 120};
  // In degrees, counter-clockwise from the right; `spread` is the whole width of the fan.
  float direction = 90;
  float spread = 360;
  float gravity = 0;
  // How fast the speed at birth dies away, per second.
  float drag = 0;
  // Degrees a second, either way. Particles that spin also start at any angle.
  float spin = 0;
  // The width at birth, and what share of it is left at the end.
  Range size{16, 24};
  float endScale = 1;
  // Over a life, `color` turns into `color` times `endTint`. One of `palette`, if any, takes its place.
  Color color{};
  Color endTint = Color().WithAlpha(0);
  std::vector<Color> palette{};
  bool additive = false;
  // Particles stay where they were born on screen while the object moves on.
  bool trail = false;
  bool playOnEnable = false;
};

class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings);

  // Adds to the particles that are still in the air. Disabling clears them all.
  void Play();
  // Ends the stream; what is in the air lives on.
  void Stop();
  void Clear();
  // Whether particles are in the air or still to come.
  bool IsPlaying() const;

  // Its "_MainTex" takes the place of the sprite.
  Material& material();
  const ParticleSettings& settings() const { return settings_; }

  void Draw(DrawList& list, const Surface& surface) override;

 private:
  struct Particle {
    double birth = 0;
    float life = 0;
    Vec2 start{};
    Vec2 velocity{};
    float angle = 0;
    float spin = 0;
    float size = 0;
    Color color;
    // Where the emitter was on screen when the particle was first drawn.
    std::optional<Vec2> emitter;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void CatchUp();
  void Emit(double birth);
  void DrawOne(DrawList& list, Surface surface, Sprite sprite, Particle& particle) const;

  ParticleSettings settings_;
  Sprite sprite_;
  std::shared_ptr<Material> material_;
  std::vector<Particle> particles_;
  // The stream runs while the one is before the other.
  double nextBirth_ = 0;
  double streamEnd_ = 0;
};

// Plays every particle system on and below an object.
void PlayAll(Object& root);

}  // namespace lw
