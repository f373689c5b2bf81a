// The registry that finds an entity by its id or its category. It starts empty in every run.
#pragma once

#include <map>

#include "shelter/store/entity.h"

namespace lw::shelter {
inline namespace EntitySpace {

class EntityWorld {
 public:
  static EntityWorld& Instance();

  // A second request for an equal id answers the first entity.
  static EntityPtr CreateEntity(ObjectID oid, ObjCate cate);
  static EntityPtr GetEntity(ObjectID id);
  // The entities filed under a category, by `eid`.
  static const std::map<int, EntityPtr>& GetEntities(ObjCate cate);
  static void RemoveEntity(EntityPtr entity);
  static void RemoveEntity(ObjectID id);

 private:
  int entityIndex = 0;
  std::map<int, EntityPtr> dic_entity;
  std::map<ObjectID, EntityPtr> dic_objIDEntity;
  std::map<ObjCate, std::map<int, EntityPtr>> dic_tagEntity;
};

}  // namespace EntitySpace
}  // namespace lw::shelter
