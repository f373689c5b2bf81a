// What survivors are made from: templates, experience per level, practice values and names.
#pragma once

#include <string>
#include <vector>

#include "shelter/config/base_mgr_data.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

class RoleData final : public BaseMgrData {
 public:
  struct BuffNode {
    BuffCate buffCate = BuffCate::None;
    int buffLevel = 0;
  };
  struct RoleDataNode {
    std::string roleModel;  // The path of the skeleton.
    int roleID = 0;
    Gender gender = Gender::Male;
    int initLv = 1;
    int hp = 100;
    int attack = 20;
    int maxLevel = 50;
    std::vector<BuffNode> arr_buff;
    int initWeaponID = 0;
    int initArmorID = 0;

    int GetBuffLv(BuffCate cate) const;
  };

  std::vector<RoleDataNode> l_role;

  // Asks the store house for qualities, so the store setting must be initialised first.
  void Init() override;
  const RoleDataNode* GetRole(int roleID) const { return Find(dic_roleID, roleID); }
  // None when the quality has no template.
  const RoleDataNode* RandomRole(Quality quality) const;

 private:
  std::map<Quality, std::vector<const RoleDataNode*>> dic_role;
  std::map<int, const RoleDataNode*> dic_roleID;
};

class RoleExp final : public BaseMgrData {
 public:
  std::vector<int> arr_exp;  // By level; the last index is the top level.

  void Init() override {}
};

class RoleExtraData final : public BaseMgrData {
 public:
  struct PracticeBuffNode {
    float value = 0;
  };
  struct ExtraBuffNode {
    BuffCate buffCate = BuffCate::None;
    std::vector<PracticeBuffNode> practiceBuffNodes;  // By practice level, from 0.
  };

  std::vector<ExtraBuffNode> extraBuffNodes;

  void Init() override;
  // Both answer 0 for a category that is not listed.
  float GetBaseValue(BuffCate cate, int level) const;
  int GetMaxLevel(BuffCate cate) const;

 private:
  std::map<BuffCate, const ExtraBuffNode*> dic_extra;
};

class RoleName final : public BaseMgrData {
 public:
  struct SingleName {
    Gender gender = Gender::Male;
    std::string name_cn;
    std::string name_en;
  };

  std::vector<SingleName> l_name;

  void Init() override;
  // Chinese for a player of that language, else English; empty when the gender has no names.
  std::string GetRandomName(Gender gender) const;

 private:
  std::map<Gender, std::vector<const SingleName*>> dic_name;
};

}  // namespace lw::shelter
