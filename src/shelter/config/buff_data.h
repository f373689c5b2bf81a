// The buff table: one buff for each category, and the groups whose strengths add up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shelter/config/base_mgr_data.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

struct BuffNode {
  BuffCate buffCate = BuffCate::None;
  BuffRefreshCate refreshCate = BuffRefreshCate::Floor_Upgrade;  // What to recompute when it starts or ends.
  std::string notes;
  double num = 0;  // Its strength.
  BuffTimeKind timeKind = BuffTimeKind::Infinite;
  std::uint64_t time = 0;  // What one start grants, in seconds of the buff clock.
  ObjCate cate = ObjCate::None;
  double res = 0;
  int unit = 0;
};

struct BuffAmmountNode {
  BuffAmountCate amountCate = BuffAmountCate::WaterProductSpeed;
  std::vector<BuffCate> buffCates;
};

class BuffData final : public BaseMgrData {
 public:
  std::vector<BuffNode> buffNodes;  // By the value of the category.
  std::vector<BuffAmmountNode> buffAmmountNodes;

  void Init() override {
    dic_ammount.clear();
    for (const BuffAmmountNode& group : buffAmmountNodes) dic_ammount.emplace(group.amountCate, &group);
  }
  const BuffNode& GetBuff(BuffCate cate) const { return buffNodes.at(static_cast<std::size_t>(cate)); }
  const BuffAmmountNode* GetAmmountNode(BuffAmountCate group) const { return Find(dic_ammount, group); }

 private:
  std::map<BuffAmountCate, const BuffAmmountNode*> dic_ammount;
};

}  // namespace lw::shelter
