// Plays the shelter's sounds and music by id, choosing among the clips that registers have brought, and fades
// them in and out.
#pragma once

#include <map>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/audio_source.h"

namespace lw::shelter {

// clang-format off
enum class SoundId {
  None, ExploseGold, MergeCompleted, TapOnCraft, BoxOpen, BoxAppear, TapOnButton, Backward, Diamonds, Coins,
  Stars, LuckyRewardAppear, button, coin, gameOver, tick, rewarded, unlock, hitCar, hitGold
};
// clang-format on
enum class MusicId { None, Background, Background_SpeedUp, ChallengeBackground };

struct SoundProperties {
  SoundId id = SoundId::None;
  AudioClip clip;
};

struct MusicProperties {
  MusicId id = MusicId::None;
  AudioClip clip;
};

class SoundManager : public Singleton<SoundManager> {
 public:
  // Added to this object when they are not set.
  Handle<AudioSource> _MusicAudioSource;
  Handle<AudioSource> _SoundAudioSource;

  // An id without clips plays nothing.
  void PlaySound(SoundId id);
  // Leaves the music alone when the chosen clip is already playing, unless `IsReset`.
  void PlayMusic(MusicId musicId, bool IsLoop, bool IsReset);
  void StopMusic();

  void EnableSound(bool IsUseAnimation);
  void DisableSound(bool IsUseAnimation);
  void EnableMusic(bool IsUseAnimation);
  void DisableMusic(bool IsUseAnimation);
  void SetStateSound(bool on) { on ? EnableSound(true) : DisableSound(true); }
  void SetStateMusic(bool on) { on ? EnableMusic(true) : DisableMusic(true); }
  bool IsSoundOff() const { return _SoundAudioSource->IsMuted(); }

  void RegisterSound(const SoundProperties& item) { _SoundDictionary[item.id].push_back(item.clip); }
  void RemoveSound(const SoundProperties& item);
  void RegisterMusic(const MusicProperties& item) { _MusicDictionary[item.id].push_back(item.clip); }
  void RemoveMusic(const MusicProperties& item);

 protected:
  void OnCreate() override;

 private:
  void Switch(AudioSource& source, RoutineId& fade, float volume, bool useAnimation);
  Routine SwitchMusic(AudioClip clip, bool loop);

  std::map<SoundId, std::vector<AudioClip>> _SoundDictionary;
  std::map<MusicId, std::vector<AudioClip>> _MusicDictionary;
  RoutineId soundFade_;
  RoutineId musicFade_;
  RoutineId musicChange_;
  bool musicOn_ = true;
};

// Brings clips to the sound player while it is enabled.
class SoundRegister : public Component {
 public:
  std::vector<SoundProperties> soundItems;
  std::vector<MusicProperties> musicItems;
  bool IsAutomaticClear = false;  // Takes them away again when disabled.

  void Clear();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lw::shelter
