// The components that supply the pools: one that brings the templates, one that brings its object back.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "shelter/framework/pool_enums.h"

namespace lw::shelter {

struct PoolData {
  PoolId poolID = PoolId::None;
  Template itemTemplate;
  int quantity = 0;       // Copies made in advance.
  bool IsExpand = false;  // More may be made when the pool runs dry.
};

// Fills its pools when it is created, and takes them with it when it is destroyed. It must come after the
// pool manager in the scene.
class PoolRegister : public Component {
 public:
  std::vector<PoolData> poolData;

  void InstancePool();
  // A new copy below this object, when the first entry of that pool may expand.
  Object* InstancePool(PoolId poolID);
  void RemovePoolKey();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Object& Copy(const PoolData& entry);
};

// Gives its object back to the pool `duration` seconds after it was enabled.
class PoolComponent : public Component {
 public:
  PoolId poolID = PoolId::None;
  float duration = 0;

  void ReturnPools();

 protected:
  void OnEnable() override;
  void OnDisable() override { timer_.Stop(); }

 private:
  RoutineId timer_;
};

}  // namespace lw::shelter
