/*
 * Draws and flips the saved switches for sound and music. A click stores the opposite of what
 * GameSoundManager reports and redraws from it, so the view keeps no state of its own.
 */
#include "views/dialogs/setting_view.h"

#include "core/user_default.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "views/game_sound_manager.h"

namespace lw {
namespace {

void ShowSwitch(Image& image, bool on) {
  image.SetSprite(on ? "textures/setting_on" : "textures/setting_off");
}

}  // namespace

void SettingView::OnEnable() {
  RefreshSound();
  RefreshMusic();
  // At a rate of 0.05, a draw of 0.5 shows the first button and 0.03 the second.
  const bool usual = RandomValue() > wrongCickRate;
  closebutton1->SetActive(usual);
  closebutton2->SetActive(!usual);
}

void SettingView::SoundBtnClick() {
  soundManager()->SoundUIClick();
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_SOUND_OFF_ON, !GameSoundManager::IsSoundOn());
  RefreshSound();
}

void SettingView::MusicBtnClick() {
  soundManager()->SoundUIClick();
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_MUSIC_OFF_ON, !GameSoundManager::IsMusicOn());
  // The setting is stored first, so that the music call runs with the new value in place.
  soundManager()->SoundBGM();
  RefreshMusic();
}

void SettingView::RefreshSound() { ShowSwitch(*soundBtnImg, GameSoundManager::IsSoundOn()); }

void SettingView::RefreshMusic() { ShowSwitch(*musicBtnImg, GameSoundManager::IsMusicOn()); }

void SettingView::Close() {
  soundManager()->SoundUIQuit();
  object().SetActive(false);
}

}  // namespace lw
