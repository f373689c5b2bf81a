// The research window's detail panel: what the selected skill does, and the button that buys its next level.
#pragma once

#include "views/view_base.h"

namespace lw {

class Image;
class SkillItemInfo;
class Text;

class ResearchCenterBottomView : public ViewBase {
 public:
  // 0 for none.
  void SetSkillID(int id);
  void BtnClick();

  Handle<Text> btnText, costText, skillDes;
  // Stands in for the button while the prerequisite is unmet.
  Handle<Text> condText;
  Handle<Image> costImg, idleImg;
  Template item;
  Handle<Object> itemParent, btn;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  void Draw();
  void Refresh();
  void OfferUpgrade(const SkillItemInfo& now);
  void OfferUnlock(const SkillItemInfo& first);
  [[nodiscard]] std::string EffectOf(const SkillItemInfo& row) const;

  int skillID = 0;
  const SkillItemInfo* nextLevelInfo = nullptr;
  Handle<Object> go;
};

}  // namespace lw
