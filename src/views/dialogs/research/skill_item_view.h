// A node of the research tree, and the link that leads to it from its prerequisite.
#pragma once

#include <array>

#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class SkillItemView : public ViewBase {
 public:
  // A star stands for two levels.
  static constexpr int kStars = 5;

  void Selected() { selectImg->SetActive(true); }
  void Unselected() { selectImg->SetActive(false); }

  // Set by its maker, to a skill that the table has.
  int skillID = 0;
  Handle<Object> unlockPanel, selectImg, lightImg;
  std::array<Handle<Image>, kStars> stars;
  Handle<Text> curLevel;
  Handle<Image> mineIcon, skillBg, upgrageImg, levelBg;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  void Draw();
  void RefreshLevel();
  void RefreshStars(int level);
  void RefreshUpgradeMark();
};

class SkillLinkView : public ViewBase {
 public:
  // The skill that it leads to.
  int skillID = 0;
  // The first once the prerequisite is met, the second until then.
  Handle<Object> open, requirement;

 protected:
  void OnEnable() override;

 private:
  void Refresh();
};

}  // namespace lw
