// The research window: the counters of skill points, the tree of skills, and a detail panel that slides in.
#pragma once

#include <map>
#include <vector>

#include "views/dialog_view.h"

namespace lw {

class SkillItemView;
class Text;

// Names the skill that stands at a position of the tree.
class SkillID : public Component {
 public:
  explicit SkillID(int id) : skillid(id) {}

  int skillid;
};

class ResearchCenterView : public DialogView {
 public:
  static constexpr float kPanelTravel = 160;

  void SkillItemClick(int skillID) { ShowInfo(skillID); }
  void ShowInfo(int skillID);
  void HideInfo();
  void ResetClick();
  void OpenSkillpointShop();

  Handle<Text> greenPointValue, redPointValue, bluePointValue;
  Handle<Object> infoPanel, content;
  std::vector<Handle<Object>> skillParents;
  Template skillItem;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  void RefreshPoints();
  void SlidePanel(bool in);
  void Select(int skillID);

  std::map<int, Handle<SkillItemView>> skillItems;
  bool showFlag = false;
  int selectSkillID = 0;
  float panelRest_ = 0;
};

}  // namespace lw
