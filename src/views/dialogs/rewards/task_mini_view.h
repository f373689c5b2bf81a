// The task bar of the Gold mine. A tap claims a finished task, and explains any other.
#pragma once

#include <memory>

#include "views/view_base.h"

namespace lw {

class Image;
class TaskItem;
class Text;

class TaskMiniView : public ViewBase {
 public:
  void RefreshView();
  void Click();

  Handle<Image> statusImg, maskImg;
  Handle<Text> taskDes;

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<TaskItem> taskItem;
};

}  // namespace lw
