/*
 * Reads the shelter's JSON files into the configuration assets and checks the entries as it goes.
 * Small helpers turn nodes into lists, pairs and checked ids, and one reader for each subject puts
 * them together. ReadDataFiles keeps a fixed order, because later files are checked against
 * earlier ones: ids against the stores, and the products of recipes against the equipment. Within
 * the survivors' file, the templates likewise come after the experience and practice tables.
 */
#include "shelter/config/shelter_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "shelter/framework/data_node.h"
#include "shelter/save/save_records.h"
#include "shelter/world/floor_manager.h"

namespace lw::shelter {
namespace {

DataNode File(std::string_view name) { return DataNode::Load(fmt::format("Shelter/{}.json", name)); }

// Reads each entry of a list with `read`.
template <class Read>
auto ListOf(const DataNode& list, std::size_t atLeast, Read read) {
  // The element type follows from what `read` returns, so a reader must return by value. Entries
  // are read in the order of the file, which the level ranges in ReadFloorKind rely on.
  std::vector<decltype(read(list))> values;
  for (const DataNode& item : list.Items(atLeast)) values.push_back(read(item));
  return values;
}

glm::ivec2 Pair(const DataNode& node) {
  const std::vector<DataNode> both = node.Exactly(2);
  return {both[0].Int(1), both[1].Int(1)};
}

// Returns the id so that the check can wrap the value where it is used. The caller's set decides
// the scope within which an id may occur only once.
int Unique(const DataNode& node, int id, std::set<int>& seen) {
  node.Require(seen.insert(id).second, fmt::format("{} is listed twice", id));
  return id;
}

// The category comes from the store setting, so `store` must have been read and initialised before
// any id is checked.
int IdOf(const DataNode& node, ObjCate cate, const StoreSetting& store) {
  const int id = node.Int();
  node.Require(store.JudgeObjCate(id) == cate,
               fmt::format("{} is no {} id in stores.json", id, NameOf(cate)));
  return id;
}

StoreSetting::ObjAssemble ReadObjects(const DataNode& node) {
  const auto readRange = [](const DataNode& range) {
    const glm::ivec2 ids = Pair(range["ids"]);
    // Both ends may be the same, which describes a range of a single id.
    range.Require(ids.x <= ids.y, "the last id is below the first");
    return StoreSetting::Assemble{range["quality"].As<Quality>(), ids};
  };
  return {node["category"].As<ObjCate>(), node["pile"].As<PileCate>(), ListOf(node["ranges"], 1, readRange)};
}

void ReadStores(StoreSetting& setting) {
  setting.stores = ListOf(File("stores"), 1, [](const DataNode& node) {
    return StoreSetting::Store{
        .storeCate = node["store"].As<StoreCate>(),
        .capacity = node.Has("capacity") ? node["capacity"].Int(1) : StoreSetting::kUnlimited,
        .l_objList = ListOf(node["objects"], 1, ReadObjects)};
  });
  setting.Init();  // The other files are checked against it.
}

void ReadFloorKind(const DataNode& kinds, FloorCate cate, FloorData& floor) {
  const DataNode node = kinds[std::string(NameOf(cate))];
  floor.floorCate = cate;
  floor.productCate = node["product"].As<ObjCate>();
  floor.resultData = {.capacity = node["capacity"].Int(),
                      .productValue = node["yield"].Float(),
                      .productTime = node["seconds"].Int(IsProductionFloor(cate) ? 1 : 0),
                      .resIncreaseScale = node["growth"].Float()};
  floor.arr_personLimit = ListOf(node["survivors_from_level"], 1, Pair);
  // Other floors stop here without upgrade ranges, so RangeOf finds none for them and UpgradeCosts
  // stays empty.
  if (!IsProductionFloor(cate)) return;

  floor.l_needRes =
      ListOf(node["upgrade_resources"], 1, [](const DataNode& name) { return name.As<ObjCate>(); });
  // Carried from one range to the next, so that the ranges join without gap or overlap: after
  // levels 1 to 10, the next must begin at 11. RangeOf therefore has one answer for each level up
  // to the last.
  int nextLevel = 1;
  floor.ranges = ListOf(node["upgrade_costs"], 1, [&nextLevel](const DataNode& range) {
    const glm::ivec2 levels = Pair(range["levels"]);
    range.Require(levels.x == nextLevel && levels.y >= levels.x,
                  fmt::format("must begin at level {}", nextLevel));
    nextLevel = levels.y + 1;
    return FloorData::Range{levels.x, levels.y, range["growth"].Float(), range["base"].Float()};
  });
}

UnlockFloorData::Cond ReadUnlock(const DataNode& node) {
  UnlockFloorData::Cond cond{.mCate = node["kind"].As<FloorCate>()};
  // CompleteFloorRecords uses this kind to replace a Locked one in a saved record, so it must not
  // be Locked itself.
  node["kind"].Require(cond.mCate != FloorCate::Locked, "is no kind of floor");
  if (node.Has("quality")) cond.mQuality = node["quality"].As<Quality>();
  if (node.Has("state")) cond.mState = node["state"].As<FloorState>();
  for (const auto& [name, amount] : node["cost"].Members()) {
    cond.single.push_back({amount.Named<ObjCate>(name), amount.Float()});
  }
  // The order in which every panel lists resources.
  std::ranges::sort(cond.single, {}, &UnlockFloorData::Cost::resCate);
  return cond;
}

void ReadFloors(ShelterConfig& config) {
  const DataNode file = File("floors");
  ReadFloorKind(file["kinds"], FloorCate::WaterProduct, config.waterFloorData);
  ReadFloorKind(file["kinds"], FloorCate::FoodProduct, config.foodFloorData);
  ReadFloorKind(file["kinds"], FloorCate::ElecProduct, config.elecFloorData);
  ReadFloorKind(file["kinds"], FloorCate::WeaponFactory, config.forgeFloorData);
  config.unlockFloorData.conds.clear();
  // A floor's index is its position in this list, so reordering the file would give saved floors
  // the conditions of others.
  for (const DataNode& floor : file["stack"].Exactly(FloorManager::MaxFloor))
    config.unlockFloorData.conds.push_back(ReadUnlock(floor));
}

void ReadEquipment(EquipData& equipment, const StoreSetting& store) {
  const DataNode file = File("equipment");
  std::set<int> ids;
  equipment.weaponNodes = ListOf(file["weapons"], 0, [&](const DataNode& node) {
    return EquipData::WeaponNode{Unique(node, IdOf(node["id"], ObjCate::Weapon, store), ids),
                                 node["attack"].Int(), node["spread"].Int()};
  });
  equipment.equipNodes = ListOf(file["armour"], 0, [&](const DataNode& node) {
    EquipData::EquipNode armour{Unique(node, IdOf(node["id"], ObjCate::Armor, store), ids)};
    for (const auto& [name, level] : node["buffs"].Members()) {
      armour.equipBuffs.push_back({level.Named<BuffCate>(name), level.Int()});
    }
    return armour;
  });
  // Needed at once, because ReadRecipes looks its products up through GetWeapon and GetEquip.
  equipment.Init();
}

void ReadRecipes(ShelterConfig& config) {
  // One set serves products and drawings alike. No two recipes can share either, so both maps that
  // ForgeData::Init builds have room for every recipe.
  std::set<int> ids;
  config.forgeData.forgeNodes = ListOf(File("recipes"), 0, [&](const DataNode& node) {
    const int product = Unique(node, node["product"].Int(), ids);
    node["product"].Require(config.equipData.GetWeapon(product) || config.equipData.GetEquip(product),
                            fmt::format("{} is not in equipment.json", product));
    // Made afresh for each recipe: two recipes may need the same material, but one recipe may not
    // list it twice.
    std::set<int> materials;
    const auto readMaterial = [&](const DataNode& material) {
      // The first number of the pair is the material's id, the second its count; only the id is
      // checked against the stores.
      Unique(material, IdOf(material.Exactly(2)[0], ObjCate::Material, config.storeSetting), materials);
      return Pair(material);
    };
    return ForgeData::ForgeNode{
        Unique(node, IdOf(node["drawing"], ObjCate::DesignDraw, config.storeSetting), ids), product,
        node["floor_level"].Int(1), ListOf(node["materials"], 1, readMaterial), node["seconds"].Int(1)};
  });
}

RoleData::RoleDataNode ReadTemplate(const DataNode& node, const ShelterConfig& config) {
  // The top level is the last index of the experience table, so 31 entries give 30. That table
  // must be read before any template.
  RoleData::RoleDataNode role{.roleModel = node["model"].Text(),
                              .roleID = IdOf(node["id"], ObjCate::Role, config.storeSetting),
                              .gender = node["gender"].As<Gender>(),
                              .initLv = node["level"].Int(1),
                              .hp = node["hp"].Int(1),
                              .attack = node["attack"].Int(1),
                              .maxLevel = static_cast<int>(config.roleExpData.arr_exp.size()) - 1};
  node["level"].Require(role.initLv <= role.maxLevel, "is beyond the experience table");
  if (node.Has("weapon")) role.initWeaponID = IdOf(node["weapon"], ObjCate::Weapon, config.storeSetting);
  if (node.Has("armour")) role.initArmorID = IdOf(node["armour"], ObjCate::Armor, config.storeSetting);
  for (const auto& [name, level] : node["skills"].Members()) {
    const auto skill = level.Named<BuffCate>(name);
    // A skill without a practice table has a highest level of 0, so a template can list it at
    // level 0 at most. With six practice values, level 5 still passes and 6 does not.
    level.Require(level.Int() <= config.roleExtraData.GetMaxLevel(skill), "is beyond the practice table");
    role.arr_buff.push_back({skill, level.Int()});
  }
  return role;
}

void ReadSurvivors(ShelterConfig& config) {
  const DataNode file = File("survivors");
  config.roleExpData.arr_exp = ListOf(file["experience"], 2, [](const DataNode& exp) { return exp.Int(); });

  config.roleExtraData.extraBuffNodes.clear();
  // A default survivor record supplies the skills that can be practised, so a skill added there
  // needs its values in the file as well.
  for (const S_ExtraDataNode& skill : S_RoleDataNode().extraDataNodes) {
    const auto readValue = [](const DataNode& value) {
      return RoleExtraData::PracticeBuffNode{value.Float()};
    };
    config.roleExtraData.extraBuffNodes.push_back(
        {skill.buffCate, ListOf(file["practice"][std::string(NameOf(skill.buffCate))], 2, readValue)});
  }
  // ReadTemplate calls GetMaxLevel, which goes through this look-up. It points into
  // `extraBuffNodes`, so the list has to be complete by now.
  config.roleExtraData.Init();

  std::set<int> ids;
  config.roleData.l_role = ListOf(file["templates"], 1, [&](const DataNode& node) {
    // Two templates with one id would both be drawn at random, but GetRole would find only the
    // first.
    Unique(node, node["id"].Int(), ids);
    return ReadTemplate(node, config);
  });

  config.roleName.l_name.clear();
  for (const Gender gender : {Gender::Male, Gender::Female}) {
    // Each pair holds the Chinese name first and the English one second. Asking for at least one
    // per gender gives GetRandomName something to choose from.
    for (const DataNode& name : file["names"][std::string(NameOf(gender))].Items(1)) {
      const std::vector<DataNode> both = name.Exactly(2);
      config.roleName.l_name.push_back({gender, both[0].Text(), both[1].Text()});
    }
  }
}

// A buff with a duration is limited; one without always counts.
void ReadBuffs(BuffData& table) {
  const DataNode file = File("buffs");
  table.buffNodes.clear();
  // Goes by the number of the category and not by the order of the file, because GetBuff uses that
  // number as the index into `buffNodes`. Each category below Count therefore needs an entry.
  for (int index = 0; index < static_cast<int>(BuffCate::Count); ++index) {
    const auto cate = static_cast<BuffCate>(index);
    const DataNode node = file["buffs"][std::string(NameOf(cate))];
    const bool limited = node.Has("time");
    table.buffNodes.push_back({.buffCate = cate,
                               .refreshCate = node["refresh"].As<BuffRefreshCate>(),
                               .num = node["strength"].Number(),
                               .timeKind = limited ? BuffTimeKind::Limited : BuffTimeKind::Infinite,
                               .time = static_cast<std::uint64_t>(limited ? node["time"].Int(1) : 0)});
  }
  const auto readMember = [](const DataNode& name) {
    // `buffNodes` ends just before Count, so a member from there on would make GetBuff throw.
    name.Require(name.As<BuffCate>() < BuffCate::Count, "is no buff");
    return name.As<BuffCate>();
  };
  table.buffAmmountNodes.clear();
  for (const auto& [name, members] : file["groups"].Members()) {
    // A group may be empty; BuffManager::GetBuff then scales by `addScale` alone.
    table.buffAmmountNodes.push_back({members.Named<BuffAmountCate>(name), ListOf(members, 0, readMember)});
  }
}

}  // namespace

void ShelterConfig::ReadDataFiles() {
  ReadStores(storeSetting);
  ReadFloors(*this);
  ReadEquipment(equipData, storeSetting);
  ReadRecipes(*this);
  ReadSurvivors(*this);
  ReadBuffs(buffData);
  // The counter lives in the lambda and numbers the suffixes by position from 0, so the third one
  // gets id 2. Inserting a suffix shifts the ids of those after it.
  _Unit._UnitProperties = ListOf(File("units"), 1, [id = 0](const DataNode& suffix) mutable {
    return Unit::UnitProperty{id++, suffix.Text()};
  });
}

// Compares the kind stored in each asset, which ReadFloorKind fills in. A kind without data of its
// own, such as Locked, gives null, which callers have to expect.
const FloorData* ShelterConfig::GetFloorData(FloorCate cate) const {
  for (const FloorData* kind : {&waterFloorData, &foodFloorData, &elecFloorData, &forgeFloorData}) {
    if (kind->floorCate == cate) return kind;
  }
  return nullptr;
}

}  // namespace lw::shelter
