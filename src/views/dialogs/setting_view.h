// The switches for sound and music.
#pragma once

#include "views/dialog_view.h"

namespace lw {

class Image;

class SettingView : public DialogView {
 public:
  void SoundBtnClick();
  void MusicBtnClick();
  void RefreshSound();
  void RefreshMusic();
  // At once, without the animation.
  void Close() override;

  Handle<Image> soundBtnImg;
  Handle<Image> musicBtnImg;
  // Each opening shows one of the two.
  Handle<Object> closebutton1;
  Handle<Object> closebutton2;
  // The chance that it is the second.
  float wrongCickRate = 0.05F;

 protected:
  void OnEnable() override;
};

}  // namespace lw
