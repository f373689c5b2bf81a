// The foreman's text box, for the tutorial's dialogues and for one-off hints. A tap anywhere dismisses it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "views/view_base.h"

namespace lw {

class Text;

class GuideDialogue : public ViewBase, public PointerTarget {
 public:
  // One of `keys`; dismissing it advances the tutorial. Any other index hides the box.
  void initContent(int index);
  // A hint, which advances nothing.
  void initContent(std::string_view text);

  void OnTap() override;

  Handle<Text> content;
  std::vector<std::string> keys;

 private:
  bool flag = true;  // It shows a tutorial dialogue.
};

}  // namespace lw
