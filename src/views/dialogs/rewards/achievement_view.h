// The list of achievements: a row for the current tier of every chain, made anew at each opening.
#pragma once

#include <vector>

#include "views/dialog_view.h"

namespace lw {

class AchievementCellView;

class AchievementView : public DialogView {
 public:
  void RefreshAllCell();
  void Close() override;

  Template cellObject;
  Handle<Object> content;

 protected:
  void OnEnable() override { Start(CreateCells()); }
  void OnDisable() override;

 private:
  Routine CreateCells();

  std::vector<Handle<AchievementCellView>> cells;
};

}  // namespace lw
