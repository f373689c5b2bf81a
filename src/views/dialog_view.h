// The base of a window's view.
#pragma once

#include "views/view_base.h"

namespace lw {

class DialogView : public ViewBase {
 public:
  // The usual way out: the closing sound, and the window's animation if it has one.
  virtual void Close();
};

}  // namespace lw
