// The whole mine on one page: what each stage moves in a second, and every station with its manager.
#pragma once

#include "data/state/manager_roster.h"
#include "views/dialog_view.h"

namespace lw {

class ScrollArea;
class Text;

class MineOverviewView : public DialogView {
 public:
  static constexpr float kRowHeight = 200;
  // The totals, the warehouse and the elevator.
  static constexpr float kHeightAboveShafts = 630;

  void ActivateAll();

  // These go by warehouse, elevator and shafts.
  Handle<Text> transportation1, transportation2, transportation3;
  Handle<Object> content1, content2, content3;
  // A row with a manager, and one without.
  Template overviewCell, overviewCell2;
  Handle<ScrollArea> page;
  Handle<Object> scrollContent, bottom;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddRow(Object& parent, EManagerType type, int index = 0);

  ManagerList managers;
};

}  // namespace lw
