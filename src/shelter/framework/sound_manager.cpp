/*
 * Plays sounds and music through two audio sources and turns them on or off, with or without
 * fades. Clips arrive from registers, and one is drawn at random for each request. A change of
 * music runs as a routine that fades the old piece out before the new one starts and fades in.
 * `musicChange_` holds that routine and `musicFade_` a separate fade of the volume; each is
 * stopped before it is replaced.
 */
#include "shelter/framework/sound_manager.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "shelter/durations.h"

namespace lw::shelter {
namespace {

using VariablesEnums::AnimationDurationFade;
using VariablesEnums::VolumeMusicPlayer;
using VariablesEnums::VolumeSoundPlayer;

Routine Fade(Handle<AudioSource> source, float volume) {
  const float from = source->Volume();
  for (float elapsed = 0; elapsed < AnimationDurationFade;) {
    co_await NextFrame();
    elapsed += DeltaTime();
    // Halfway through the duration, a fade from 0.8 to 0 sets 0.4.
    source->SetVolume(Lerp(from, volume, elapsed / AnimationDurationFade));
  }
  // The last step rarely lands on the full duration, so the target is set exactly.
  source->SetVolume(volume);
}

Routine FadeAndMute(Handle<AudioSource> source) {
  co_await Fade(source, 0);
  source->SetMuted(true);
}

AudioClip AnyOf(const std::vector<AudioClip>& clips) {
  return clips.empty() ? AudioClip() : CosmeticRandom().OneOf(clips);
}

void RemoveOnce(std::vector<AudioClip>& clips, const AudioClip& clip) {
  // One copy goes per call, so a clip that two registers brought stays for the other.
  if (const auto found = std::ranges::find(clips, clip); found != clips.end()) clips.erase(found);
}

}  // namespace

void SoundManager::OnCreate() {
  Singleton::OnCreate();
  if (!_MusicAudioSource) _MusicAudioSource = object().Add<AudioSource>();
  if (!_SoundAudioSource) _SoundAudioSource = object().Add<AudioSource>();
  SetStateSound(Prefs().GetInt("IsSoundOn", 1) == 1);
  SetStateMusic(Prefs().GetInt("IsMusicOn", 1) == 1);
}

void SoundManager::PlaySound(SoundId id) {
  if (const AudioClip clip = AnyOf(_SoundDictionary[id])) _SoundAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayMusic(MusicId musicId, bool IsLoop, bool IsReset) {
  const AudioClip clip = AnyOf(_MusicDictionary[musicId]);
  // The clip is drawn before this test, so with several clips under one id a repeated request can
  // still switch to another one.
  if (!clip || (!IsReset && clip.name == _MusicAudioSource->clip.name)) return;
  musicChange_.Stop();
  musicChange_ = Start(SwitchMusic(clip, IsLoop));
}

void SoundManager::StopMusic() {
  musicChange_.Stop();
  // Forgotten at once, so that asking for the same piece during or after the fade plays it again.
  _MusicAudioSource->clip = {};
  musicChange_ = Start(SwitchMusic({}, false));
}

// An empty clip only ends the music.
Routine SoundManager::SwitchMusic(AudioClip clip, bool loop) {
  // A fade still running would pull the volume against the fade-out below.
  musicFade_.Stop();
  co_await Fade(_MusicAudioSource, 0);
  _MusicAudioSource->Stop();
  // Stopping a fade above can cut off its muting, so the state is taken from `musicOn_`; with
  // music off the next piece plays on muted.
  _MusicAudioSource->SetMuted(!musicOn_);
  if (!clip) co_return;
  _MusicAudioSource->clip = clip;
  _MusicAudioSource->loop = loop;
  _MusicAudioSource->Play();
  // Music may have been switched on or off during the wait above, which starts a fade of its own.
  musicFade_.Stop();
  musicFade_ = Start(Fade(_MusicAudioSource, VolumeMusicPlayer));
}

void SoundManager::EnableSound(bool IsUseAnimation) {
  if (_SoundAudioSource) Switch(*_SoundAudioSource, soundFade_, VolumeSoundPlayer, IsUseAnimation);
}

void SoundManager::DisableSound(bool IsUseAnimation) {
  if (_SoundAudioSource) Switch(*_SoundAudioSource, soundFade_, 0, IsUseAnimation);
}

void SoundManager::EnableMusic(bool IsUseAnimation) {
  musicOn_ = true;
  if (_MusicAudioSource) Switch(*_MusicAudioSource, musicFade_, VolumeMusicPlayer, IsUseAnimation);
}

void SoundManager::DisableMusic(bool IsUseAnimation) {
  musicOn_ = false;
  if (_MusicAudioSource) Switch(*_MusicAudioSource, musicFade_, 0, IsUseAnimation);
}

// A volume of 0 switches the source off.
void SoundManager::Switch(AudioSource& source, RoutineId& fade, float volume, bool useAnimation) {
  const bool on = volume > 0;
  // Stopped first, or a fade-out under way would later mute a source that was just switched on.
  fade.Stop();
  // A source going on is unmuted before its fade; one that fades out is muted by `FadeAndMute` at
  // the end.
  if (on || !useAnimation) source.SetMuted(!on);
  if (useAnimation) {
    fade = Start(on ? Fade(source, volume) : FadeAndMute(source));
  } else {
    source.SetVolume(volume);
  }
}

void SoundManager::RemoveSound(const SoundProperties& item) {
  RemoveOnce(_SoundDictionary[item.id], item.clip);
}

void SoundManager::RemoveMusic(const MusicProperties& item) {
  RemoveOnce(_MusicDictionary[item.id], item.clip);
}

void SoundRegister::OnEnable() {
  SoundManager* player = SoundManager::Instance();
  if (!player) return;
  for (const SoundProperties& item : soundItems) player->RegisterSound(item);
  for (const MusicProperties& item : musicItems) player->RegisterMusic(item);
}

void SoundRegister::OnDisable() {
  if (IsAutomaticClear) Clear();
}

void SoundRegister::Clear() {
  SoundManager* player = SoundManager::Instance();
  if (!player) return;
  for (const SoundProperties& item : soundItems) player->RemoveSound(item);
  for (const MusicProperties& item : musicItems) player->RemoveMusic(item);
}

}  // namespace lw::shelter
