/*
 * Keeps idle scene objects by `PoolId` and hands them out again instead of making new ones.
 * `SetPools` puts an object to sleep under the manager, and `GetPools` takes the oldest one or, if
 * none is left, asks the registered sources to make one. An object in use is not tracked; it comes
 * back when someone passes it to `SetPools`. The free functions at the end do the same through the
 * singleton and give null when there is no manager.
 */
#include "shelter/framework/pool_manager.h"

#include <algorithm>

#include "shelter/framework/pool_register.h"

namespace lw::shelter {

PoolManager& PoolManager::SetPools(PoolId poolID, Object& pooled) {
  auto& idle = poolSaver[poolID];
  // An object returned twice must not be queued twice, or two callers would get the same one.
  if (std::ranges::find(idle, Handle<Object>(pooled)) == idle.end()) idle.emplace_back(pooled);
  // Deactivated first, so that a cell of a hidden panel is not woken by the move.
  pooled.SetActive(false);
  pooled.SetParent(object());
  return *this;
}

Object* PoolManager::GetPools(PoolId poolID, bool IsEnable) {
  Object* taken = nullptr;
  // The `pop_front` also runs after a find, which takes the object out of the queue. Entries that
  // are gone or doomed are dropped on the way.
  for (auto& idle = poolSaver[poolID]; !taken && !idle.empty(); idle.pop_front()) {
    if (idle.front() && !idle.front()->doomed()) taken = idle.front().get();
  }
  if (!taken) taken = InstancePool(poolID);
  // Null when no source can make this kind.
  if (taken) taken->SetActive(IsEnable);
  return taken;
}

Object* PoolManager::InstancePool(PoolId poolID) {
  // A copy of the list, because what is made may bring a register of its own.
  for (const auto& source : std::vector(poolRegister)) {
    // Sources are asked in the order of registration, and the first that makes an object wins.
    if (Object* made = source ? source->InstancePool(poolID) : nullptr) return made;
  }
  return nullptr;
}

PoolManager& PoolManager::RegisterPoolExtension(PoolRegister& source) {
  if (std::ranges::find(poolRegister, Handle<PoolRegister>(source)) == poolRegister.end()) {
    poolRegister.emplace_back(source);
  }
  return *this;
}

PoolManager& PoolManager::RemovePoolExtension(PoolRegister& source) {
  std::erase(poolRegister, Handle<PoolRegister>(source));
  return *this;
}

PoolManager& PoolManager::RemovePoolKeys(PoolId poolID, bool IsDestroy) {
  for (const auto& pooled : poolSaver[poolID]) {
    // Without `IsDestroy` the objects are merely forgotten and stay inactive under the manager.
    if (IsDestroy && pooled) pooled->Destroy();
  }
  poolSaver.erase(poolID);
  return *this;
}

PoolManager& PoolManager::SetPoolsFalse(PoolId poolID) {
  // Goes through a copy, because deactivating an object may run code that returns objects to this
  // queue.
  for (const auto& pooled : std::deque(poolSaver[poolID])) {
    if (pooled) pooled->SetActive(false);
  }
  return *this;
}

PoolManager& PoolManager::Removeall() {
  // This also takes objects in use that were never given another parent. The sources stay
  // registered, so the pools can fill again.
  object().DestroyChildren();
  poolSaver.clear();
  return *this;
}

int PoolManager::IdleCount(PoolId poolID) const {
  // Looks up with `find`, since `[]` would add an empty queue and is not allowed in a const
  // method.
  const auto idle = poolSaver.find(poolID);
  return idle == poolSaver.end() ? 0 : static_cast<int>(idle->second.size());
}

namespace PoolExtension {

PoolManager* SetPool(PoolId poolID, Object& pooled) {
  PoolManager* pools = PoolManager::Instance();
  return pools ? &pools->SetPools(poolID, pooled) : nullptr;
}

Object* GetPool(PoolId poolID, bool IsEnable) {
  PoolManager* pools = PoolManager::Instance();
  return pools ? pools->GetPools(poolID, IsEnable) : nullptr;
}

PoolManager* RegisterPoolExtension(PoolRegister& source) {
  PoolManager* pools = PoolManager::Instance();
  return pools ? &pools->RegisterPoolExtension(source) : nullptr;
}

PoolManager* RemoverPoolExtension(PoolRegister& remover) {
  PoolManager* pools = PoolManager::Instance();
  return pools ? &pools->RemovePoolExtension(remover) : nullptr;
}

PoolManager* RemovePoolKeyExtension(PoolId poolID) {
  PoolManager* pools = PoolManager::Instance();
  // Destroys the idle objects as well; objects in use are left alone.
  return pools ? &pools->RemovePoolKeys(poolID, true) : nullptr;
}

PoolManager* DisablePoolKeyExtension(PoolId poolID) {
  PoolManager* pools = PoolManager::Instance();
  return pools ? &pools->SetPoolsFalse(poolID) : nullptr;
}

}  // namespace PoolExtension
}  // namespace lw::shelter
