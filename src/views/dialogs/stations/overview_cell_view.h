// The rows of the mine overview: a station with its manager and the state of the skill, or one without.
#pragma once

#include <optional>

#include "data/station.h"
#include "views/dialogs/stations/manager_card.h"
#include "views/view_base.h"

namespace lw {

class Button;

class OverviewCellView : public ViewBase, public ManagerCard {
 public:
  void BuffClick();

  std::optional<Station> station;
  std::shared_ptr<ManagerItem> managerInfo;

  Handle<Object> extractionPanel;
  Handle<Text> extraction, info, effect, duration;
  Handle<Button> bufBtn;

 protected:
  void OnFirstUpdate() override;

 private:
  void OnFrame() override;
  void DrawStation();
  void OnStatusChanged();
  void ShowTime();

  int shownSeconds_ = 0;
};

class OverviewCellUnassignedView : public ViewBase {
 public:
  std::optional<Station> station;
  Handle<Text> name;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
