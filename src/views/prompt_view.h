// A toast: it grows, stays for a second, shrinks and destroys itself.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lw {

class Text;

class PromptView : public Component {
 public:
  void Show(std::string_view msg);

  Handle<Text> infoText;
  // Seconds of growing, and of shrinking.
  float duration = 0.5F;

 private:
  Routine Appear();
  Routine Rescale(float from, float to);
};

}  // namespace lw
