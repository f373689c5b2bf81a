/*
 * Closes a dialog with the quit sound, then hides its object.
 */
#include "views/dialog_view.h"

#include "core/app_utils.h"
#include "views/game_sound_manager.h"

namespace lw {

void DialogView::Close() {
  soundManager()->SoundUIQuit();
  AppUtils::Hide(object());
}

}  // namespace lw
