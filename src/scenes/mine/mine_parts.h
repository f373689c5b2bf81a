// The builders of a mine's scene, from the sky down. Places above ground count from the top left corner of
// the scrolled content, as they do in the pictures.
#pragma once

#include "scenes/kit/kit.h"
#include "scenes/main/main_scene.h"

namespace lw {

class MainView;
class StationView;

namespace mine {

// Depths below the top of the content.
inline constexpr float kGround = 490;
inline constexpr float kShaftsTop = 580;
// From the left edge.
inline constexpr float kElevatorX = 112;
inline constexpr float kRowsX = 438;

// With its middle at (x, y) from the parent's top left corner.
constexpr kit::Place Around(float x, float y, float width = 0, float height = 0) {
  return {anchor::kTopLeft, anchor::kTopLeft, {x, -y}, {width, height}};
}

// "mine/sky2" for "sky" and the second mine.
std::string Art(std::string_view name, MineType mine);

void AddSky(Object& content, MineType mine);
void AddRock(Object& content, MineType mine);

void AddElevatorColumn(Object& content, MainView& main, GuideTargets& targets);
// After the rows, which the car passes in front of.
void AddElevatorCar(Object& content, MainView& main);
void AddWarehouse(Object& content, MainView& main, GuideTargets& targets);

Template ShaftRow(MineType mine);
void BuildLockRow(Object& row);
void BuildBarrierRow(Object& row);

// ---- What the stations share

struct LevelButtonParts {
  Object& object;
  Text& level;
};
LevelButtonParts AddLevelButton(Object& parent, StationView& station, std::string levelName, Vec2 middle);

enum class Gaze { Left, Right };
// Returns the button that opens the list of managers.
Object& AddManager(Object& parent, StationView& station, Vec2 feet, Gaze gaze);

}  // namespace mine
}  // namespace lw
