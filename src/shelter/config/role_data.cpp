/*
 * Indexes the survivor tables by id, quality, skill and gender, and draws random templates and
 * names from them. Each Init that builds a look-up stores pointers into its record vector, so it
 * has to run again after the records are replaced.
 */
#include "shelter/config/role_data.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "shelter/framework/language_enums.h"
#include "shelter/save/player_data.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

template <class T>
const T* AnyOf(const std::vector<const T*>& choices) {
  // A quality or gender without records reaches this as an empty list, and the null lets the
  // callers answer for it.
  return choices.empty() ? nullptr : GameRandom().OneOf(choices);
}

}  // namespace

int RoleData::RoleDataNode::GetBuffLv(BuffCate cate) const {
  const auto buff = std::ranges::find(arr_buff, cate, &BuffNode::buffCate);
  return buff == arr_buff.end() ? 0 : buff->buffLevel;
}

void RoleData::Init() {
  dic_role.clear();
  dic_roleID.clear();
  for (const RoleDataNode& role : l_role) {
    dic_role[StoreHouse::Instance().JudegeObjQuality(role.roleID)].push_back(&role);
    dic_roleID.emplace(role.roleID, &role);
  }
}

const RoleData::RoleDataNode* RoleData::RandomRole(Quality quality) const {
  return AnyOf(Find(dic_role, quality));
}

void RoleExtraData::Init() {
  dic_extra.clear();
  for (const ExtraBuffNode& skill : extraBuffNodes) dic_extra.emplace(skill.buffCate, &skill);
}

float RoleExtraData::GetBaseValue(BuffCate cate, int level) const {
  const ExtraBuffNode* skill = Find(dic_extra, cate);
  // `level` is an index from 0 up to GetMaxLevel; beyond that, at() throws.
  return skill ? skill->practiceBuffNodes.at(static_cast<std::size_t>(level)).value : 0;
}

int RoleExtraData::GetMaxLevel(BuffCate cate) const {
  const ExtraBuffNode* skill = Find(dic_extra, cate);
  // Level 0 has an entry of its own, so six values make 5 the highest level.
  return skill ? static_cast<int>(skill->practiceBuffNodes.size()) - 1 : 0;
}

void RoleName::Init() {
  dic_name.clear();
  for (const SingleName& name : l_name) dic_name[name.gender].push_back(&name);
}

std::string RoleName::GetRandomName(Gender gender) const {
  const SingleName* name = AnyOf(Find(dic_name, gender));
  if (!name) return "";
  const bool chinese =
      PlayerData::Values().DefaultLanguage == LanguageEnums::GetLanguageKey(LanguageId::Chinese);
  return chinese ? name->name_cn : name->name_en;
}

}  // namespace lw::shelter
