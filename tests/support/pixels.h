// For tests that look at what was drawn. Points and rectangles are those of the screen: y points up.
#pragma once

#include <ostream>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace lw {

class Graphic;

void PrintTo(Pixel pixel, std::ostream* out);

namespace test {

inline constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A picture of 40 x 40: red and green above, blue and white below.
Sprite Quarters(Edges border = {});

// A frame with this graphic alone, its object's bottom left corner in that of the screen.
Bitmap DrawAlone(Graphic& graphic);

Pixel PixelAt(const Bitmap& frame, int x, int y);
int Count(const Bitmap& frame, Pixel color, const Rect& within = {{0, 0}, kScreenSize});
// The box around all that is not black.
Rect Inked(const Bitmap& frame);

}  // namespace test
}  // namespace lw
