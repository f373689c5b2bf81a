// The scenes of both games, by name.
#pragma once

#include <string_view>

namespace lw {

class Stage;

// The scene that the program starts in. It loads the player's state and gives way to the mine.
inline constexpr std::string_view kLaunchScene = "Launch";

void RegisterScenes(Stage& stage);

}  // namespace lw
