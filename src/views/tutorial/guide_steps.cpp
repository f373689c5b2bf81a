#include "views/tutorial/guide_steps.h"

#include <array>

namespace lw {
namespace {

constexpr GuideStep Say(int dialogue) { return {.dialogue = dialogue, .resumePoint = true}; }
constexpr GuideStep Point(GuideTarget target) { return {.target = target}; }
constexpr GuideStep ResumeAndPoint(GuideTarget target) { return {.target = target, .resumePoint = true}; }

using enum GuideTarget;

// Saves hold positions in this list.
// clang-format off
constexpr std::array kSteps{
    // Welcome, and the first trip of a miner.
    GuideStep{.dialogue = 0}, Say(1), Say(2), Point(ShaftMiners), Say(3),
    // The first shaft to level 10.
    Say(4), Point(ShaftUpgrade), Point(UpgradeBuy), Point(UpgradeClose),
    // A manager for each of the three stations.
    Say(5), Point(ShaftManager), Point(Hire), Point(Assign), Point(ManagersClose), Say(6),
    Say(7), Point(ElevatorManager), Point(Hire), Point(Assign), Point(ManagersClose),
    ResumeAndPoint(WarehouseManager), Point(Hire), Point(Assign), Point(ManagersClose), Say(8),
    // Buying a boost and starting it.
    Say(10), Point(Shop), Point(BoostOffer), Point(Confirm), Point(ConfirmClose), Point(ShopClose),
    Point(BoostList), Point(OwnedBoost), Point(BoostListClose), Say(9),
};
// clang-format on
static_assert(kSteps.size() == 35);

}  // namespace

std::span<const GuideStep> GuideSteps() { return kSteps; }

}  // namespace lw
