/*
 * Shows a text and remembers in `flag` whether it came from the tutorial's script or was a hint,
 * which decides what a tap leads to.
 */
#include "views/tutorial/guide_dialogue.h"

#include "core/localize.h"
#include "engine/ui/text.h"
#include "views/tutorial/guide_controller.h"

namespace lw {

void GuideDialogue::initContent(int index) {
  flag = true;
  const bool known = index >= 0 && index < std::ssize(keys);
  if (known) content->SetText(Localize(keys[index]));
  object().SetActive(known);
}

void GuideDialogue::initContent(std::string_view text) {
  flag = false;
  content->SetText(text);
  object().SetActive(true);
}

void GuideDialogue::OnTap() {
  // Hidden before the tutorial moves on, because the next step may show this same box again.
  object().SetActive(false);
  if (flag) guideController()->DoNextGuide();
}

}  // namespace lw
