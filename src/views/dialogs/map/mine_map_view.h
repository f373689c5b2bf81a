// The world map: a button for each mine, which travels there or offers to unlock it.
#pragma once

#include <vector>

#include "views/dialog_view.h"

namespace lw {

class Button;
class Image;
class MineInfoView;

class MineMapView : public DialogView {
 public:
  void GotoMine(MineType mineType);
  void EarthClick() {}
  void Close() override;

  // These follow `kAllMines`. A mine within reach shows its card (`wins`), any other its lock (`icons`).
  std::vector<Handle<Button>> buttons;
  std::vector<Handle<Image>> icons;
  std::vector<Handle<Object>> wins;
  Handle<Object> unlockWin;
  // Goes onto the button of the mine that is shown.
  Handle<MineInfoView> herePin;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
