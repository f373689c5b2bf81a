// A small game that shows the engine's widgets, a walking figure and text in three scripts. It counts the
// taps on its button, saves the count as "taps" on pause and quit, and logs each of these moments.
#pragma once

namespace lw {
class Stage;
}

namespace lw::test {

inline constexpr const char* kShowcaseProgram = "./lodeworks-showcase";

// "Launch" gives way to "Showcase". The store's "fault" makes it throw: while it is "loading", while
// "playing", or while "quitting".
void RegisterShowcase(Stage& stage);

}  // namespace lw::test
