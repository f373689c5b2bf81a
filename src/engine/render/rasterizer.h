// Draws a list without a graphics device, filtered and blended as a device would. SDL's own software
// renderer does not filter, and rounds vertices to whole pixels.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace lw {

// The whole canvas, over black.
Bitmap Rasterize(const DrawList& list, int width = kScreenSize.x, int height = kScreenSize.y);

}  // namespace lw
