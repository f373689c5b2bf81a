// The frame of a window, and the dimmed screen behind it.
#pragma once

#include <array>

#include "scenes/kit/buttons.h"

namespace lw::kit {

// The paper inside a frame is this much smaller than the frame.
inline constexpr Edges kFrameMargins{36, 60, 36, 38};

struct DialogParts {
  Object& frame;
  Object& body;
  Text& title;
  Button& close;
};

// Dims the whole screen and catches every tap on it, whatever the window's scale. It fades as that shrinks.
Object& Backdrop(Object& window);
// The same, but the top bar stays bright enough to read what is left to spend, also under several windows.
void BackdropBelowCounters(Object& window);

// Wood, paper, a title plate and a close button, in the middle of `parent`.
DialogParts Frame(Object& parent, std::string_view titleKey, Vec2 size);

// A modal window that scales in and out: a backdrop, a frame and the window animation.
DialogParts Dialog(Object& window, std::string_view titleKey, Vec2 size);

// For a view that shows one of two close buttons by chance. They look and stand alike, so that the player
// never has to hunt for the way out.
std::array<Handle<Button>, 2> TwinCloseButtons(const DialogParts& dialog);

}  // namespace lw::kit
