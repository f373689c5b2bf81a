// Keeps idle scene objects, inactive and below its own object, and hands them out first in, first out.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/object.h"
#include "shelter/framework/pool_enums.h"

namespace lw::shelter {

class PoolRegister;

class PoolManager : public Singleton<PoolManager> {
 public:
  // Takes an object back, keeping its local placement.
  PoolManager& SetPools(PoolId poolID, Object& pooled);
  // An idle object, else a new copy, else null. The caller moves it where it is needed.
  Object* GetPools(PoolId poolID, bool IsEnable);
  // A new copy from the first register that will make one.
  Object* InstancePool(PoolId poolID);

  PoolManager& RegisterPoolExtension(PoolRegister& source);
  PoolManager& RemovePoolExtension(PoolRegister& source);
  PoolManager& RemovePoolKeys(PoolId poolID, bool IsDestroy);
  PoolManager& SetPoolsFalse(PoolId poolID);
  // Destroys everything below the manager and forgets every pool.
  PoolManager& Removeall();

  int IdleCount(PoolId poolID) const;
  // The number of registers.
  int m_Length() const { return static_cast<int>(poolRegister.size()); }

 private:
  std::map<PoolId, std::deque<Handle<Object>>> poolSaver;
  std::vector<Handle<PoolRegister>> poolRegister;
};

class EffectsPool : public PoolManager {};

// The same operations on the scene's manager. Without one they do nothing and answer null.
namespace PoolExtension {
PoolManager* SetPool(PoolId poolID, Object& pooled);
Object* GetPool(PoolId poolID, bool IsEnable);
PoolManager* RegisterPoolExtension(PoolRegister& source);
PoolManager* RemoverPoolExtension(PoolRegister& remover);
PoolManager* RemovePoolKeyExtension(PoolId poolID);
PoolManager* DisablePoolKeyExtension(PoolId poolID);
}  // namespace PoolExtension

}  // namespace lw::shelter
