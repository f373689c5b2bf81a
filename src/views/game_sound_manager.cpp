/*
 * Plays music and effects only while their saved switches, on by default, allow it.
 */
#include "views/game_sound_manager.h"

#include "core/user_default.h"

namespace lw {

bool GameSoundManager::IsSoundOn() {
  return UserDefault::getInstance().getBoolForKey(GameSaveKey::_SOUND_OFF_ON, true);
}

bool GameSoundManager::IsMusicOn() {
  return UserDefault::getInstance().getBoolForKey(GameSaveKey::_MUSIC_OFF_ON, true);
}

void GameSoundManager::SoundBGM() {
  if (!IsMusicOn()) return StopBGM();
  // A repeated call must not start over the music that is already playing.
  if (!audiobgm->IsPlaying()) audiobgm->Play();
}

void GameSoundManager::StopBGM() {
  if (audiobgm) audiobgm->Stop();
}

void GameSoundManager::Play(const AudioClip& clip) {
  if (IsSoundOn()) Speaker().PlayOneShot(clip);
}

}  // namespace lw
