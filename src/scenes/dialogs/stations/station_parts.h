// The pieces that the dialogs about stations and managers share.
#pragma once

#include "scenes/kit/kit.h"
#include "views/dialogs/stations/manager_card.h"

namespace lw {

inline constexpr Vec2 kManagerCardSize{600, 140};

// The portrait on its plate, with the rank across its foot.
Object& ManagerPortrait(Object& parent, ManagerCard& card, const kit::Place& place);

struct SkillLines {
  Text& effect;
  // White, on a dark strip.
  Text& duration;
};
// Fills the left of a box of `kManagerCardSize`, and leaves room for a button on the right.
SkillLines ManagerProfile(Object& box, ManagerCard& card, std::string effectName, std::string durationName);

// An empty chair and a few words, for a station without a manager.
Object& Vacancy(Object& parent, std::string name, std::string_view key);

}  // namespace lw
