// A small player of cheers and music on its object's audio source. No scene places it: the mine's sounds come
// from `GameSoundManager`.
#pragma once

#include "engine/scene/audio_source.h"

namespace lw {

class AudioManager : public Component {
 public:
  enum class SFX_ENUM {
    SFX_READY_GO,
    SFX_GOOD,
    SFX_GREAT,
    SFX_EXCELLENT,
    SFX_AMAZING,
    SFX_UNBEARABLE,
    SFX_BINGO
  };

  // The first one that was created.
  static Handle<AudioManager> Instance();

  void PlayClip(SFX_ENUM sfx);
  void PlayMusic();
  void StopMusic() { m_audioTrackSrc->Stop(); }

  AudioClip m_readygoClip, m_goodClip, m_greatClip, m_excellentClip, m_amazingClip, m_unbearableClip,
      m_binggoClip;
  AudioClip m_musicClip;
  bool isMuted = false;

 protected:
  void OnCreate() override;

 private:
  const AudioClip& ClipOf(SFX_ENUM sfx) const;

  Handle<AudioSource> m_audioTrackSrc;
};

}  // namespace lw
