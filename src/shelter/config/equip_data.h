// The numbers of weapons and armour, and the recipes by which the forge makes them.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "shelter/config/base_mgr_data.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

class EquipData final : public BaseMgrData {
 public:
  struct WeaponNode {
    int weaponID = 0;
    int attack = 0;
    int atkRange = 0;
  };
  struct EquipBuff {
    BuffCate buffCate = BuffCate::None;
    int lv = 0;
  };
  struct EquipNode {
    int equipID = 0;
    std::vector<EquipBuff> equipBuffs;

    // A tenth for each level, up to 1.
    double GetBuffValue(BuffCate cate) const;
  };

  std::vector<WeaponNode> weaponNodes;
  std::vector<EquipNode> equipNodes;

  void Init() override;
  const WeaponNode* GetWeapon(int id) const { return Find(dic_weapon, id); }
  const EquipNode* GetEquip(int id) const { return Find(dic_equip, id); }

 private:
  std::map<int, const WeaponNode*> dic_weapon;
  std::map<int, const EquipNode*> dic_equip;
};

class ForgeData final : public BaseMgrData {
 public:
  struct ForgeNode {
    int designDrawID = 0;
    int objID = 0;
    int needFloorLv = 0;
    std::vector<glm::ivec2> materials;  // Object id and count.
    int time = 0;                       // Seconds.
    bool canForge = false;              // The store held every material when a list was last asked for.
  };
  // By design drawing.
  using Recipes = std::map<int, const ForgeNode*>;

  std::vector<ForgeNode> forgeNodes;

  void Init() override;
  const ForgeNode* GetForgeInfo_DrawID(int designDrawID) const { return Find(dic_forge, designDrawID); }
  const ForgeNode* GetForgeInfo_ObjID(int objID) const;
  const Recipes& GetForgeDic(bool needJudgeResource);
  // Adds the recipes whose product is of the category. They are judged whatever the flag says.
  void GetForgeWithCate(ObjCate cate, Recipes& recipes, bool needJudgeResource);

 private:
  Recipes dic_forge;
  std::map<int, int> dic_objectFromDesignDraw;
};

}  // namespace lw::shelter
