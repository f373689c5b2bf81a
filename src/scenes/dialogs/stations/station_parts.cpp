/*
 * Fills boxes with a manager's portrait and skill, or with an empty chair. The portrait and the
 * profile store handles to what they create in the caller's `ManagerCard`, while `ManagerProfile`
 * returns the two skill lines, whose names the caller chooses.
 */
#include "scenes/dialogs/stations/station_parts.h"

namespace lw {

using namespace kit;
using namespace theme;

Object& ManagerPortrait(Object& parent, ManagerCard& card, const Place& place) {
  card.plate = Plate(parent, "plate", Tint::Green, place);
  Object& plate = card.plate->object();
  card.head = Picture(plate, "head", "", Inset(4));
  // The title scales with the plate: a width of 170 gives 30.6, one of 110 gives 19.8. `place`
  // must therefore carry a real size, which an `Inset` does not.
  const float size = place.size.x * 0.18F;
  card.title = Label(plate, "title", Outlined(size), Bottom(0, -4, place.size.x, size * 1.5F));
  return plate;
}

SkillLines ManagerProfile(Object& box, ManagerCard& card, std::string effectName, std::string durationName) {
  constexpr float kLeft = 134;
  constexpr float kWidth = 300;
  ManagerPortrait(box, card, Left(12, 3, 110, 110));
  card.name = Label(box, "name", Ink(27, Align::Left), TopLeft(kLeft, 9, kWidth, 38));
  card.icon = Picture(box, "icon", "", TopLeft(kLeft, 48, 36, 36));
  Text& effect = Label(box, std::move(effectName), Ink(22, Align::Left, kGain),
                       TopLeft(kLeft + 42, 48, kWidth - 42, 36));

  Image& strip = Panel(box, "time", kBlank, TopLeft(kLeft, 89, 250, 33));
  strip.color = kDarkStrip;
  Picture(strip.object(), "clock", "Icon/icon_clock", Left(5, 0, 27, 27));
  // The clock ends at 5 + 27 = 32, so the left inset of 42 keeps 10 units between them.
  return {effect,
          Label(strip.object(), std::move(durationName), Ink(22, Align::Left, kWhite), Inset({42, 0, 8, 0}))};
}

Object& Vacancy(Object& parent, std::string name, std::string_view key) {
  Object& vacancy = Box(parent, std::move(name), Inset());
  Picture(vacancy, "chair", "textures/manager_vacancy", Left(16, 0, 110, 110));
  Caption(vacancy, key, Wrapped(Ink(22, Align::Left, kFadedInk)), Inset({142, 10, 18, 10}));
  return vacancy;
}

}  // namespace lw
