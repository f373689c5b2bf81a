/*
 * Builds the look-ups for weapons, armour and recipes, and judges which recipes the store can
 * supply. The maps point into the node vectors, so these must be filled before Init and must not
 * be resized after it; judging only rewrites `canForge` in place.
 */
#include "shelter/config/equip_data.h"

#include <algorithm>

#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

constexpr double kFullBuffLevel = 10;

void Judge(ForgeData::ForgeNode& recipe) {
  recipe.canForge = StoreHouse::Instance().ObjEnough(recipe.materials) == ErrDefine::NONE;
}

}  // namespace

double EquipData::EquipNode::GetBuffValue(BuffCate cate) const {
  const auto buff = std::ranges::find(equipBuffs, cate, &EquipBuff::buffCate);
  // Level 7 gives 0.7, and level 10 or above gives 1. An armour without the buff gives 0.
  return buff == equipBuffs.end() ? 0 : std::min(buff->lv / kFullBuffLevel, 1.0);
}

void EquipData::Init() {
  dic_weapon.clear();
  dic_equip.clear();
  for (const WeaponNode& weapon : weaponNodes) dic_weapon.emplace(weapon.weaponID, &weapon);
  for (const EquipNode& equip : equipNodes) dic_equip.emplace(equip.equipID, &equip);
}

void ForgeData::Init() {
  dic_forge.clear();
  dic_objectFromDesignDraw.clear();
  for (const ForgeNode& recipe : forgeNodes) {
    dic_forge.emplace(recipe.designDrawID, &recipe);
    dic_objectFromDesignDraw.emplace(recipe.objID, recipe.designDrawID);
  }
}

// Goes from product to drawing and from drawing to recipe, and answers null when the product has
// none.
const ForgeData::ForgeNode* ForgeData::GetForgeInfo_ObjID(int objID) const {
  const auto drawing = dic_objectFromDesignDraw.find(objID);
  return drawing == dic_objectFromDesignDraw.end() ? nullptr : GetForgeInfo_DrawID(drawing->second);
}

const ForgeData::Recipes& ForgeData::GetForgeDic(bool needJudgeResource) {
  // The map points at these same nodes, so it shows the new verdicts at once. Without the flag,
  // `canForge` stays as the last judging left it.
  if (needJudgeResource) std::ranges::for_each(forgeNodes, Judge);
  return dic_forge;
}

void ForgeData::GetForgeWithCate(ObjCate cate, Recipes& recipes, bool /*needJudgeResource*/) {
  for (ForgeNode& recipe : forgeNodes) {
    if (StoreHouse::Instance().JudgeObjCate(recipe.objID) != cate) continue;
    Judge(recipe);
    // `recipes` is not cleared first, and a drawing it already holds keeps its entry.
    recipes.emplace(recipe.designDrawID, &recipe);
  }
}

}  // namespace lw::shelter
