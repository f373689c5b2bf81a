// The scene of the shelter game: its services, a bunker under the wasteland, and the panels over it.
#pragma once

#include <string_view>

namespace lw {
class Scene;
}

namespace lw::shelter {

inline constexpr std::string_view kShelterScene = "Shelter";

void BuildShelter(Scene& scene);
// The same without its panels.
void BuildShelterWorld(Scene& scene);

}  // namespace lw::shelter
