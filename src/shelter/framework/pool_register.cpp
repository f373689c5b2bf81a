/*
 * Supplies the pools with copies of templates and returns objects to them after a delay. A
 * register stocks its pools on creation and then offers itself as a source; on destruction it
 * withdraws first, so it is no longer registered when its pools are removed.
 */
#include "shelter/framework/pool_register.h"

#include <algorithm>

#include "shelter/framework/pool_manager.h"

namespace lw::shelter {
namespace {

constexpr float kShortestDuration = 0.01F;

}  // namespace

void PoolRegister::OnCreate() {
  InstancePool();
  PoolExtension::RegisterPoolExtension(*this);
}

void PoolRegister::OnDestroy() {
  PoolExtension::RemoverPoolExtension(*this);
  RemovePoolKey();
}

void PoolRegister::InstancePool() {
  for (const PoolData& entry : poolData) {
    for (int i = 0; i < entry.quantity; ++i) PoolExtension::SetPool(entry.poolID, Copy(entry));
  }
}

Object* PoolRegister::InstancePool(PoolId poolID) {
  // Only the first entry of this id counts, even if a later one may expand.
  const auto entry = std::ranges::find(poolData, poolID, &PoolData::poolID);
  return entry != poolData.end() && entry->IsExpand ? &Copy(*entry) : nullptr;
}

void PoolRegister::RemovePoolKey() {
  for (const PoolData& entry : poolData) PoolExtension::RemovePoolKeyExtension(entry.poolID);
}

Object& PoolRegister::Copy(const PoolData& entry) {
  return object().Instantiate(entry.itemTemplate, std::string(PoolEnums::GetPoolKey(entry.poolID)));
}

void PoolComponent::OnEnable() {
  // A shorter duration, such as the default 0, starts no timer.
  if (duration >= kShortestDuration) timer_ = After(duration, [this] { ReturnPools(); });
}

void PoolComponent::ReturnPools() { PoolExtension::SetPool(poolID, object()); }

}  // namespace lw::shelter
