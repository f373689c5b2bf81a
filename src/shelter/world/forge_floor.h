// A weapon factory: it counts down one job at a time, and its harvest is the forged object.
#pragma once

#include "shelter/world/floor.h"

namespace lw::shelter {

class ForgeFloor : public Floor {
 public:
  std::shared_ptr<S_ForgeNode> forgeNodeData;  // Shared with the hub; none on a floor of another kind.

  // Starts a job whose materials the caller has spent.
  ErrDefine ForgeWeapon(int objID);
  // Ends the job and gives its materials back.
  ErrDefine CancelForge();
  // The object being forged; 0 without a job.
  int Job() const { return forgeNodeData ? forgeNodeData->objID : 0; }

  void SetData(std::shared_ptr<S_FloorData> record) override;
  void ArrangeRoleState() override;
  void DecreaseTime() override;
  void HarvestCallback() override;

 private:
  int BaseTime() const override;
  void EndJob();
};

class EmergencyFloor : public ForgeFloor {};

}  // namespace lw::shelter
