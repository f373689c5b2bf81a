/*
 * Builds tweens over properties of objects and components. A maker takes a fresh state from
 * `NewTween`, sets its end value and the lambdas that touch the target, and returns it wrapped in
 * a `Tween`; the animated property is not changed here. Makers for a plain property go through
 * `Make`, and a single number travels as a `Vec3` whose x the setter reads. `Shake` and `Value`
 * fill the state by hand, because they have no property to read a start from.
 */
#include <cmath>

#include "engine/anim/tween_state.h"
#include "engine/platform/random.h"
#include "engine/ui/canvas.h"

namespace lw::tween {
namespace {

const Object& ObjectOf(const Object& object) { return object; }
const Object& ObjectOf(const Component& component) { return component.object(); }

// A tween touches its target only while that lives, so the lambdas may hold it by reference.
template <class Target, class Read, class Write>
Tween Make(Target& target, Vec3 to, float seconds, Read read, Write write) {
  TweenState& tween = NewTween(target, ObjectOf(target), seconds);
  tween.to = to;
  // `Vec3(...)` lets one template serve both kinds of getter: a vector passes unchanged, and a
  // float fills all three components.
  tween.read = [&target, read] { return Vec3(std::invoke(read, target)); };
  tween.write = [&target, write](Vec3 value) { write(target, value); };
  return Tween(tween);
}

// Each write reads the position afresh and replaces one coordinate, so `MoveX` and `MoveY` can run
// on the same object together. Writing a whole remembered vector would make each undo the other.
template <int Axis>
Tween MoveAlong(Object& object, float to, float seconds) {
  return Make(
      object, Vec3(to), seconds, [](Object& o) { return o.position()[Axis]; },
      [](Object& o, Vec3 value) {
        Vec3 position = o.position();
        position[Axis] = value.x;
        o.SetPosition(position);
      });
}

// The offsets that a shake passes through; the first and the last are zero.
std::vector<Vec2> Jolts(int count, float strength, float randomness) {
  // The loop skips entries 0 and `count`, which stay zero, so a shake begins and ends at rest.
  std::vector<Vec2> jolts(count + 1);
  float degrees = CosmeticRandom().Float(0, 360);
  for (int i = 1; i < count; ++i) {
    // Half a turn plus a random deviation throws successive jolts to roughly opposite sides. With
    // a randomness of 0 they stay on one line.
    degrees += 180 + CosmeticRandom().Float(-randomness, randomness);
    // The reach shrinks evenly: for a count of 4 and a strength of 8, jolts 1, 2 and 3 reach 8, 6
    // and 4.
    const float reach = strength * static_cast<float>(count - i + 1) / static_cast<float>(count);
    jolts[i] = Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * reach;
  }
  return jolts;
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
  return Make(
      object, to, seconds, [](Object& o) { return o.position(); },
      [](Object& o, Vec3 v) { o.SetPosition(v); });
}

Tween MoveX(Object& object, float to, float seconds) { return MoveAlong<0>(object, to, seconds); }

Tween MoveY(Object& object, float to, float seconds) { return MoveAlong<1>(object, to, seconds); }

Tween MoveInWorld(Object& object, Vec3 to, float seconds) {
  return Make(
      object, to, seconds, [](Object& o) { return o.WorldPosition(); },
      [](Object& o, Vec3 v) { o.SetWorldPosition(v); });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Make(
      object, to, seconds, [](Object& o) { return o.scale(); }, [](Object& o, Vec3 v) { o.SetScale(v); });
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
  return Make(
      object, degrees, seconds, [](Object& o) { return o.rotation(); },
      [](Object& o, Vec3 v) { o.SetRotation(v); });
}

// The end is a whole rotation, so the angles about x and y are tweened to 0 as well.
Tween Rotate(Object& object, float degrees, float seconds) {
  return Rotate(object, {0, 0, degrees}, seconds);
}

Tween Shake(Object& object, float seconds, float strength, int vibrato, float randomness) {
  // With fewer than 2 steps the list would hold just its two zero ends, and nothing would move.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  TweenState& tween = NewTween(object, object, seconds);
  // The state's default ease would rush through the first jolts and drag out the last.
  tween.ease = Ease::Linear;
  tween.to = Vec3(static_cast<float>(count));
  // The rest position is taken when the shake is made. Offsets are added to it rather than to the
  // current position, so they do not pile up.
  tween.write = [&object, rest = object.position(), jolts = Jolts(count, strength, randomness),
                 count](Vec3 at) {
    // At the end `at.x` equals `count`. The clamp keeps `jolt + 1` inside the list, and the blend
    // then lands on the final zero.
    const int jolt = std::clamp(static_cast<int>(at.x), 0, count - 1);
    object.SetPosition(rest + Vec3(Lerp(jolts[jolt], jolts[jolt + 1], at.x - static_cast<float>(jolt)), 0));
  };
  return Tween(tween);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Make(
      graphic, Vec3(alpha), seconds, [](Graphic& g) { return g.color.a; },
      [](Graphic& g, Vec3 v) { g.color.a = v.x; });
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Make(
      group, Vec3(alpha), seconds, [](CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, Vec3 v) { g.alpha = v.x; });
}

// The caller gives the start, so `read` stays empty. The owner serves as the target, which ties
// the tween to its life.
Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  TweenState& tween = NewTween(owner, owner.object(), seconds);
  tween.from = Vec3(from);
  tween.to = Vec3(to);
  tween.write = [apply = std::move(apply)](Vec3 value) { apply(value.x); };
  return Tween(tween);
}

}  // namespace lw::tween
