// The tutorial's script: what each step shows, and from which steps a restart picks up.
#pragma once

#include <optional>
#include <span>

namespace lw {

enum class GuideTarget {
  ShaftMiners,
  ShaftUpgrade,
  ShaftManager,
  ElevatorManager,
  WarehouseManager,
  UpgradeBuy,
  UpgradeClose,
  Hire,
  Assign,
  ManagersClose,
  Shop,
  BoostOffer,
  Confirm,
  ConfirmClose,
  ShopClose,
  BoostList,
  OwnedBoost,
  BoostListClose,
};

struct GuideStep {
  // A step either shows a dialogue or points at a target.
  std::optional<int> dialogue;
  GuideTarget target{};
  bool resumePoint = false;
};

std::span<const GuideStep> GuideSteps();

}  // namespace lw
