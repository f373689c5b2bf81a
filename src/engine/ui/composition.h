// The scene tree flattened into drawing order. Drawing, hit-testing and inspection all read this one list, so
// they cannot disagree about what is on top.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace lw {

class Composition {
 public:
  struct Entry {
    Object* object;
    Graphic* graphic;  // Null for an object that draws nothing.
    Presentation presentation;
    int sequence;
  };
  enum class Listing { Graphics, AllObjects };

  // The entries are good until the tree next changes.
  void Compose(const Object& root, Listing listing = Listing::Graphics);
  std::span<const Entry> entries() const { return entries_; }

  void Draw(DrawList& list) const;
  // The topmost graphic that catches taps at a screen point.
  const Entry* HitTest(Vec2 point) const;

 private:
  void Visit(Object& object, const Presentation& inherited);
  void Add(Object& object, Graphic* graphic, const Presentation& presentation);

  Listing listing_ = Listing::Graphics;
  std::vector<Entry> entries_;
};

}  // namespace lw
