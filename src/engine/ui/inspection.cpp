/*
 * Finds out what is in sight and where a tap would work by trying sample points instead of
 * computing exposed shapes. The probes go through the same HitTest and RespondingTarget that live
 * input uses, so covered or unresponsive widgets drop out in the same way. Each public function
 * composes the stage anew, and its answer holds only for that moment.
 */
#include "engine/ui/inspection.h"

#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace lw {
namespace {

// The middle first, then outwards, for things that are partly covered or not rectangular.
constexpr std::array kProbes{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

// Tries up to 25 points, row by row: in a 100 by 40 area at the origin, (50, 20) comes first and
// (30, 20) next. An empty result means that no probe passed.
template <class Reaches>
std::optional<Vec2> FindPoint(const Rect& area, Reaches reaches) {
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = glm::round(area.min + area.Size() * Vec2(x, y));
      if (reaches(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindWidgetTap(const Composition& screen, const Object& widget, const Rect& area) {
  return FindPoint(area, [&](Vec2 point) {
    // Compares the target and not the graphic that was hit, so a point on a widget's label counts
    // for the widget.
    const Component* target = RespondingTarget(screen.HitTest(point));
    return target && &target->object() == &widget;
  });
}

std::optional<Vec2> FindTap(const Composition& screen, const Object& object, const Rect& area) {
  // An object that is both kinds of target is judged as a widget only.
  if (object.Get<PointerTarget>()) return FindWidgetTap(screen, object, area);
  if (const auto* target = object.Get<WorldTapTarget>()) {
    return FindPoint(area,
                     [&](Vec2 point) { return !screen.HitTest(point) && target->ReachedByTapAt(point); });
  }
  return std::nullopt;
}

}  // namespace

std::vector<ScreenItem> InspectScreen() {
  Composition screen;
  screen.Compose(Stage::Current().root(), Composition::Listing::AllObjects);

  std::vector<ScreenItem> items;
  for (const auto& [object, graphic, presentation, sequence] : screen.entries()) {
    const Surface& surface = presentation.surface;
    const Rect rect = surface.toScreen.Bounds(object->LocalRect());
    // An empty rectangle has no area to overlap with, so its corner is tested instead.
    const bool inSight = rect.Empty() ? surface.clip.Contains(rect.min) : surface.clip.Overlaps(rect);
    if (!inSight) continue;

    const std::optional<Vec2> tap = FindTap(screen, *object, rect.Intersection(surface.clip));
    const bool shown = (graphic || object->Get<WorldTapTarget>()) && surface.alpha > 0;
    // A fully transparent object stays listed if it can be tapped.
    if (!shown && !tap) continue;
    items.push_back({object, object->Path(), rect, graphic ? std::string(graphic->Caption()) : "", tap});
  }
  return items;
}

std::optional<Vec2> TapOnOwner(const ScreenItem& part) {
  const Component* owner = NearestTarget<PointerTarget>(part.object.get());
  if (!owner) return std::nullopt;
  Composition screen;
  screen.Compose(Stage::Current().root());
  // Only the part's rectangle is probed, though the hit may be on any graphic that leads to the
  // owner.
  return FindWidgetTap(screen, owner->object(), part.rect);
}

bool CanBeTapped(const Object& object) {
  Composition screen;
  screen.Compose(Stage::Current().root());
  return std::ranges::any_of(screen.entries(), [&](const Composition::Entry& entry) {
    if (!entry.graphic->catchesTaps || !entry.object->IsWithin(object) || !RespondingTarget(&entry))
      return false;
    const Surface& surface = entry.presentation.surface;
    const Rect area = surface.toScreen.Bounds(entry.object->LocalRect()).Intersection(surface.clip);
    // The entry itself must be the topmost hit at some probe; being covered everywhere by another
    // graphic, even of the same widget, does not count.
    return FindPoint(area, [&](Vec2 point) { return screen.HitTest(point) == &entry; }).has_value();
  });
}

}  // namespace lw
