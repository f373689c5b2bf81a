/*
 * Files every entity under its running number, its id and its category, and keeps the three maps
 * in step. Removal finds the entries through the eid, id and tag that the entity carries, so these
 * must not change while it is filed.
 */
#include "shelter/store/entity_world.h"

#include "engine/run_state.h"

namespace lw::shelter {

EntityWorld& EntityWorld::Instance() { return RunState<EntityWorld>(); }

EntityPtr EntityWorld::CreateEntity(ObjectID oid, ObjCate cate) {
  EntityWorld& world = Instance();
  // A new id leaves a null entry here, which is filled through the reference; an id already filed
  // keeps its first category.
  EntityPtr& entity = world.dic_objIDEntity[oid];
  if (entity) return entity;

  entity = std::make_shared<Entity>();
  entity->Init(oid);
  entity->eid = ++world.entityIndex;
  entity->tag = cate;
  world.dic_entity[entity->eid] = entity;
  world.dic_tagEntity[cate][entity->eid] = entity;
  return entity;
}

EntityPtr EntityWorld::GetEntity(ObjectID id) {
  const auto& entities = Instance().dic_objIDEntity;
  const auto found = entities.find(id);
  return found == entities.end() ? nullptr : found->second;
}

const std::map<int, EntityPtr>& EntityWorld::GetEntities(ObjCate cate) {
  return Instance().dic_tagEntity[cate];
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could be to an entry that is erased here.
void EntityWorld::RemoveEntity(EntityPtr entity) {
  EntityWorld& world = Instance();
  // Erasing by eid also tests membership, so a second removal does nothing.
  if (!entity || world.dic_entity.erase(entity->eid) == 0) return;
  world.dic_objIDEntity.erase(entity->id);
  world.dic_tagEntity[entity->tag].erase(entity->eid);
}

void EntityWorld::RemoveEntity(ObjectID id) { RemoveEntity(GetEntity(id)); }

}  // namespace lw::shelter
