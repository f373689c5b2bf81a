/*
 * Walks the active tree, giving each object a copy of its parent's presentation for its visuals to
 * adjust, and lists the graphics that may be seen. `Compose` has to run before `Draw` and
 * `HitTest`, which read the resulting list in opposite directions.
 */
#include "engine/ui/composition.h"

#include <tuple>

namespace lw {
namespace {

// Outlines, glows and limbs reach a little beyond a graphic's rectangle.
constexpr float kOverhang = 100;

// A graphic without a rectangle (a figure, particles) could be anywhere.
bool OutOfSight(const Object& object, const Surface& surface) {
  const Rect area = object.LocalRect();
  // Grown after the conversion, so the overhang is in screen units whatever the object's scale.
  return !area.Empty() && !surface.clip.Overlaps(surface.toScreen.Bounds(area).Grown(kOverhang));
}

Visual* RunningVisual(Component& component) { return component.running() ? component.AsVisual() : nullptr; }

}  // namespace

void Composition::Compose(const Object& root, Listing listing) {
  listing_ = listing;
  entries_.clear();
  Presentation screen;
  screen.surface.toScreen.origin = {kScreenSize / 2.0F, 0};
  for (const auto& child : root.children()) Visit(*child, screen);

  // The sequence number makes the sort stable without the buffer that `stable_sort` would allocate.
  const auto before = [](const Entry& a, const Entry& b) {
    // Sorting orders 0, 1, 0 with sequences 0, 1, 2 come out as sequences 0, 2, 1.
    return std::tie(a.presentation.sortingOrder, a.sequence) <
           std::tie(b.presentation.sortingOrder, b.sequence);
  };
  if (!std::ranges::is_sorted(entries_, before)) std::ranges::sort(entries_, before);
}

void Composition::Visit(Object& object, const Presentation& inherited) {
  if (!object.active()) return;
  Presentation own = inherited;
  // Comes before the visuals, since `Clip` and `Cull` measure the object's rectangle with this
  // transform.
  own.surface.toScreen = inherited.surface.toScreen * object.LocalToParent();
  for (const auto& component : object.components()) {
    if (const Visual* visual = RunningVisual(*component)) visual->Adjust(own);
  }
  if (!own.visible) return;

  const std::size_t listed = entries_.size();
  // A second pass, so that a graphic also gets the adjustments of visuals that follow it in the
  // component list.
  for (const auto& component : object.components()) {
    Visual* visual = RunningVisual(*component);
    Graphic* graphic = visual ? visual->AsGraphic() : nullptr;
    if (graphic && !OutOfSight(object, own.surface)) Add(object, graphic, own);
  }
  if (listing_ == Listing::AllObjects && entries_.size() == listed) Add(object, nullptr, own);

  // Children are visited even when the object's own graphic was out of sight, because they may lie
  // elsewhere.
  for (const auto& child : object.children()) Visit(*child, own);
}

void Composition::Add(Object& object, Graphic* graphic, const Presentation& presentation) {
  entries_.push_back({&object, graphic, presentation, static_cast<int>(entries_.size())});
}

void Composition::Draw(DrawList& list) const {
  for (const Entry& entry : entries_) {
    const Surface& surface = entry.presentation.surface;
    if (entry.graphic && surface.alpha > 0) entry.graphic->Draw(list, surface);
  }
}

const Composition::Entry* Composition::HitTest(Vec2 point) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    // `interactable` is not tested here: a graphic in a group that has it off is still returned,
    // and so covers what lies beneath it.
    if (!entry->graphic || !entry->graphic->catchesTaps || !entry->presentation.blocksTaps) continue;
    const Surface& surface = entry->presentation.surface;
    if (!surface.clip.Contains(point)) continue;
    const std::optional<Vec2> local = surface.toScreen.Unflat(point);
    if (local && entry->graphic->Contains(*local)) return &*entry;
  }
  return nullptr;
}

}  // namespace lw
