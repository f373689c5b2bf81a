// The current task with its progress and prize, and a button that leads to where it is done.
#pragma once

#include <memory>

#include "views/dialog_view.h"

namespace lw {

class Image;
class TaskItem;
class Text;

class TaskInfoView : public DialogView {
 public:
  void GoClick();

  Handle<Text> rewardText, desText;
  Handle<Image> rewardImg, targetImg, progress;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw();

  std::shared_ptr<TaskItem> taskItem;
};

}  // namespace lw
