/*
 * Plays clips of a figure and draws it from the pose at the current time. Time is not counted by
 * frame: `elapsed_` holds what had passed at `since_`, and the rest comes from the clock and the
 * time scale. `Play`, `Load` and `SetTimeScale` change what a one-shot's end depends on, so they
 * go through `ScheduleCompletion`, which sets the timer anew. `Draw` blends the last clip into the
 * new one, places the bones and draws the parts over an optional rim.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

#include "engine/anim/skeleton_pose.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"

namespace lw {
namespace {

constexpr float kFadeSeconds = 0.12F;
// How far limbs and props may swing out of the figure's box.
constexpr float kSwingRoom = 70;
// A rim is the figure's silhouette, drawn a little way off in each of these directions.
constexpr Vec2 kRimDirections[] = {{-1, 0}, {-0.7F, -0.7F}, {0, -1}, {0.7F, -0.7F},
                                   {1, 0},  {0.7F, 0.7F},   {0, 1},  {-0.7F, 0.7F}};
constexpr float kOutlineWidth = 2;
constexpr float kGlowWidth = 5;
constexpr float kGlowAlpha = 0.12F;

// Parts and slots are matched by index. A prop slot shows only if the bit of its index is set in
// `props`, so 5 shows the props in slots 0 and 2; prop slots must therefore lie below index 32.
void DrawParts(DrawList& list, const Surface& surface, const Figure& figure,
               const SkeletonPose::Placements& placed, std::uint32_t props, Paint paint) {
  // Kept apart because `paint.color` is overwritten for each part; otherwise the shades would
  // multiply up from part to part.
  const Color color = paint.color;
  const Placement screen{Vec2(surface.toScreen.x) * (figure.rig->mirrored ? -1.0F : 1.0F),
                         Vec2(surface.toScreen.y), Vec2(surface.toScreen.origin)};
  Surface onBone = surface;
  for (size_t i = 0; i < figure.parts.size(); ++i) {
    const SkeletonSlot& slot = figure.rig->slots[i];
    if (slot.prop && (props >> i & 1U) == 0) continue;
    const Placement& bone = placed[slot.bone];
    onBone.toScreen.x = {screen.Direction(bone.x), 0};
    onBone.toScreen.y = {screen.Direction(bone.y), 0};
    onBone.toScreen.origin = {screen.Point(bone.origin), 0};
    paint.color = color * Color{slot.shade, slot.shade, slot.shade};
    list.AddSprite(onBone, figure.parts[i].sprite, figure.parts[i].area, paint);
  }
}

}  // namespace

Skeleton::Skeleton(std::string_view figure, std::string_view loopedClip) {
  if (Load(figure)) Play(loopedClip);
}

bool Skeleton::Load(std::string_view figure) {
  const Figure* loaded = LoadFigure(figure);
  if (!loaded) return false;
  figure_ = loaded;
  // Clips belong to the rig, so the current one is looked up again by name, and its time runs on.
  // The clip faded from is dropped, as it points into the old rig.
  clip_ = loaded->rig->FindClip(clip());
  previous_ = nullptr;
  ScheduleCompletion();
  return true;
}

std::string_view Skeleton::figure() const { return figure_ ? std::string_view(figure_->name) : ""; }

void Skeleton::Play(std::string_view clip, Repeat repeat) {
  const SkeletonClip* next = figure_ ? figure_->rig->FindClip(clip) : nullptr;
  if (!next) {
    LogError(R"(the figure "{}" has no clip "{}")", figure(), clip);
    return;
  }
  // Asking again for a loop that is running does not make it jump back to its start.
  if (next == clip_ && repeat == Repeat::Loop && repeat_ == Repeat::Loop) return;
  // A clip that was never seen has no pose to fade from.
  if (since_ != GameTime() || elapsed_ > 0) {
    previous_ = clip_;
    // Must be read before the clip, repeat and times below change. The old clip fades out frozen
    // at this moment.
    previousTime_ = ClipTime();
  }
  // A one-shot that is cut off never reports `Completed`. A loop sets no timer of its own, so the
  // old one has to be cancelled here.
  if (completionDue_) CancelTimers();
  clip_ = next;
  repeat_ = repeat;
  completionDue_ = repeat == Repeat::Once;
  elapsed_ = 0;
  since_ = GameTime();
  ScheduleCompletion();
}

std::string_view Skeleton::clip() const { return clip_ ? std::string_view(clip_->name) : ""; }

float Skeleton::ClipLength(std::string_view clip) const {
  const SkeletonClip* found = figure_ ? figure_->rig->FindClip(clip) : nullptr;
  return found ? found->length : 0;
}

float Skeleton::ClipTime() const {
  if (!clip_) return 0;
  const double length = clip_->length;
  return static_cast<float>(repeat_ == Repeat::Loop ? std::fmod(Elapsed(), length)
                                                    : std::min(Elapsed(), length));
}

void Skeleton::SetTimeScale(float scale) {
  scale = std::max(scale, 0.0F);
  if (scale == timeScale_) return;
  // Banks the time passed at the old scale, so the pose does not jump: 2 seconds at scale 1 and
  // then 2 at 0.5 make 3.
  elapsed_ = Elapsed();
  since_ = GameTime();
  timeScale_ = scale;
  ScheduleCompletion();
}

double Skeleton::Elapsed() const { return elapsed_ + (GameTime() - since_) * timeScale_; }

void Skeleton::ScheduleCompletion() {
  if (!completionDue_) return;
  CancelTimers();
  // At scale 0 the end is never reached, but `completionDue_` stays set, so a later scale starts
  // the timer.
  if (!clip_ || timeScale_ == 0) return;
  // With 0.5 of 2 seconds played at scale 0.5, the end is (2 - 0.5) / 0.5 = 3 seconds off.
  After((clip_->length - ClipTime()) / timeScale_, [this] {
    // Cleared before the event, so that a handler which plays another one-shot keeps the flag it
    // sets.
    completionDue_ = false;
    Completed(clip());
  });
}

void Skeleton::Draw(DrawList& list, const Surface& surface) {
  if (!figure_) return;
  const Rig& rig = *figure_->rig;
  if (!surface.toScreen.Bounds(rig.box.Grown(kSwingRoom)).Overlaps(surface.clip)) return;

  SkeletonPose pose(rig);
  if (clip_) {
    // The two weights add up to 1: 0.03 seconds in, the new clip has 0.25 and the old one 0.75.
    // The fade slows down with the time scale.
    const float weight = previous_ ? std::min(static_cast<float>(Elapsed()) / kFadeSeconds, 1.0F) : 1;
    pose.Add(*clip_, ClipTime(), weight);
    if (weight < 1) pose.Add(*previous_, previousTime_, 1 - weight);
  }
  SkeletonPose::Placements placed;
  pose.Place(placed);

  const std::uint32_t props = clip_ ? clip_->props : 0;
  const auto drawRim = [&](float width, Color rim) {
    for (const Vec2 direction : kRimDirections) {
      Surface shifted = surface;
      shifted.toScreen.origin = surface.toScreen.Point({direction * width, 0});
      DrawParts(list, shifted, *figure_, placed, props, {.color = rim, .tone = Tone::Silhouette});
    }
  };
  // The rims come before the figure, which covers them except at its edge, and the narrow outline
  // lies over the wider glow.
  if (material_ && material_->IsKeywordEnabled(Material::kGlowOn)) {
    drawRim(kGlowWidth, material_->GetColor(Material::kGlowColor).WithAlpha(kGlowAlpha));
    drawRim(kOutlineWidth, material_->GetColor(Material::kOutlineColor));
  }
  DrawParts(list, surface, *figure_, placed, props, {.color = color});
}

Material& Skeleton::material() {
  if (!material_) material_ = std::make_shared<Material>();
  return *material_;
}

bool Skeleton::Contains(Vec2 local) {
  // An object without a size of its own is hit by the figure's box. For a mirrored figure x is
  // flipped into the rig's space, so a point at -30 is tested at 30.
  if (!object().LocalRect().Empty() || !figure_) return Graphic::Contains(local);
  if (figure_->rig->mirrored) local.x = -local.x;
  return figure_->rig->box.Contains(local);
}

}  // namespace lw
