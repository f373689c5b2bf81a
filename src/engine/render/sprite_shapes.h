// Ways to cover a rectangle with a picture other than by stretching it.
#pragma once

#include "engine/render/draw_list.h"

namespace lw {

// Corners keep their size and edges stretch. Where the borders do not fit, all of them shrink alike, so a
// round corner stays round.
void AddSliced(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint);
// The point of the picture that `AddSliced` shows at a point of the area.
Vec2 SlicedPicturePoint(Sprite sprite, const Rect& area, Vec2 point);

// Repeats the picture at its own size, from the top left corner.
void AddTiled(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint);

// The sector that starts at the top and spans `turns` (0 to 1) clockwise, or anticlockwise when negative.
// An empty sprite gives plain colour.
void AddSector(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint,
               float turns);

}  // namespace lw
