/*
 * Finds, adds and changes entries of the save records by linear search on a key, where the first
 * match wins. Survivors and forge jobs are handed out as shared pointers, so a caller's change
 * lands in the listed record, while a buff comes back as a raw pointer into its vector. A failed
 * search gives null or 0, except for forge jobs, where it makes the record.
 */
#include "shelter/save/save_records.h"

#include <algorithm>

#include "shelter/config/buff_data.h"

namespace lw::shelter {

void S_FloorData::ArrangeRole(ObjectID id) {
  if (std::ranges::find(l_role, id) == l_role.end()) l_role.push_back(id);
}

// Copies the values into the existing object instead of swapping the pointer, so other holders of
// the record see them. `at` throws for an index past the end, and for a negative one, which the
// cast makes huge.
void S_ShelterData::SetFloorData(const S_FloorData& floor) {
  *l_floorData.at(static_cast<std::size_t>(floor.FloorIndex)) = floor;
}

int S_RoleDataNode::PracticeLevel(BuffCate cate) const {
  const auto practice = std::ranges::find(extraDataNodes, cate, &S_ExtraDataNode::buffCate);
  return practice == extraDataNodes.end() ? 0 : practice->level;
}

std::shared_ptr<S_RoleDataNode> S_RoleData::GetRole(ObjectID id) const {
  const auto found = std::ranges::find(l_roleData, id, &S_RoleDataNode::roleID);
  return found == l_roleData.end() ? nullptr : *found;
}

void S_RoleData::AddRole(std::shared_ptr<S_RoleDataNode> node) {
  const auto found = std::ranges::find(l_roleData, node->roleID, &S_RoleDataNode::roleID);
  if (found == l_roleData.end()) {
    l_roleData.push_back(std::move(node));
  } else {
    *found = std::move(node);
  }
}

void S_BuffNode::Init(const BuffNode& buff) { *this = {buff.buffCate, static_cast<float>(buff.time)}; }

void S_BuffNode::Add(const BuffNode& buff) {
  if (buff.buffCate == cate) time += static_cast<float>(buff.time);
}

S_BuffNode* S_BuffData::GetBuffData(BuffCate cate) {
  const auto found = std::ranges::find(buffData, cate, &S_BuffNode::cate);
  return found == buffData.end() ? nullptr : &*found;
}

std::shared_ptr<S_ForgeNode> S_ForgeData::GetForgeNode(int floorIndex) {
  const auto found = std::ranges::find(s_ForgeNodes, floorIndex, &S_ForgeNode::floorIndex);
  if (found != s_ForgeNodes.end()) return *found;
  return s_ForgeNodes.emplace_back(std::make_shared<S_ForgeNode>(S_ForgeNode{floorIndex}));
}

void S_ForgeData::DelForgeNode(int floorIndex) {
  const auto found = std::ranges::find(s_ForgeNodes, floorIndex, &S_ForgeNode::floorIndex);
  if (found != s_ForgeNodes.end()) (*found)->objID = 0;
}

}  // namespace lw::shelter
