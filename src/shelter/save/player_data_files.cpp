/*
 * Connects each of the six save files with the record it is read into and written from. ElementOf
 * keeps one XML document for each file in the run's state, and the save and load methods pass it
 * to XmlManager1 together with the record. The store house has no lasting record: one is gathered
 * from its shelves for saving, and on loading its counts are added to the store. Loading the
 * survivors also moves the private id counter.
 */
#include <map>

#include "engine/run_state.h"
#include "shelter/application_manager.h"
#include "shelter/save/player_data.h"
#include "shelter/save/save_checks.h"
#include "shelter/save/xml_manager1.h"
#include "shelter/store/contains.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

struct FileElements {
  // A map leaves its elements in place when others are added, so the references that ElementOf
  // hands out stay valid.
  std::map<std::string, pugi::xml_document> byName;
};

template <class T>
void LoadChecked(pugi::xml_document& element, T& record) {
  // The record type selects the overload of CheckUsable, so a type loaded through here needs an
  // overload of its own.
  XmlManager1::InitData<T>(element, record, {}, &CheckUsable);
}

}  // namespace

pugi::xml_document& PlayerData::ElementOf(const char* file) {
  pugi::xml_document& element = RunState<FileElements>().byName[file];
  // Gives a new document a root named after its file; one that already has a root is left alone.
  if (!element.document_element()) element.append_child(file);
  return element;
}

void PlayerData::SaveShelterData() { XmlManager1::SaveData(r_shelterData(), Hub().shelterData); }
void PlayerData::SaveRoleData() { XmlManager1::SaveData(r_roleData(), Hub().s_roleData); }
void PlayerData::SaveBuffData() { XmlManager1::SaveData(r_buffData(), Hub().s_BuffData); }
void PlayerData::SaveRadioData() { XmlManager1::SaveData(r_radioData(), Hub().s_radioData); }
void PlayerData::SaveForgeData() { XmlManager1::SaveData(r_forgeData(), Hub().s_forgeData); }

// Singly kept objects are written as one pile for each kind. Survivors have a file of their own.
void PlayerData::SaveStoreHouseData() {
  std::map<std::pair<StoreCate, int>, int> piles;  // Store by store, and then by id.
  for (const auto& [storeCate, shelf] : StoreHouse::Instance().GetAllObj()) {
    for (const auto& [id, entity] : shelf) {
      // CheckUsable refuses fixed ids and survivors in this file, so writing them would spoil the
      // next load.
      if (StoreHouse::IsFixedID(id.oID) || entity->tag == ObjCate::Role) continue;
      // The key leaves out the private id, so two single objects of one kind with a count of 1
      // each become a pile of 2.
      piles[{storeCate, id.oID}] += entity->GetComponent<Contains>()->count;
    }
  }
  S_StoreHouseData record;
  for (const auto& [place, count] : piles) {
    if (count > 0) record.AddContains(place.second, count);
  }
  XmlManager1::SaveData(r_storeHouseData(), record);
}

void PlayerData::LoadForgeData() { LoadChecked(r_forgeData(), Hub().s_forgeData); }
void PlayerData::LoadShelterData() { LoadChecked(r_shelterData(), Hub().shelterData); }
void PlayerData::LoadBuffData() { LoadChecked(r_buffData(), Hub().s_BuffData); }
void PlayerData::LoadRadioData() { XmlManager1::InitData(r_radioData(), Hub().s_radioData); }

void PlayerData::LoadRoleData() {
  LoadChecked(r_roleData(), Hub().s_roleData);
  // After a crash the stored counter can be older than the file; no id may be drawn twice.
  for (const auto& role : Hub().s_roleData.l_roleData) {
    // With the counter at 5, id 3 changes nothing and id 7 raises it to 8.
    if (role->roleID.pID < Values().MaxPrivateID) continue;
    Values().MaxPrivateID = role->roleID.pID + 1;
    SaveMaxPrivateID();
  }
}

void PlayerData::LoadStoreHouseData() {
  S_StoreHouseData record;
  LoadChecked(r_storeHouseData(), record);
  // The counts are added to what is already there, so loading twice in one run would double the
  // piles.
  for (const auto& [id, count] : record.l_containsData) StoreHouse::Instance().AddMany(id, count);
}

}  // namespace lw::shelter
