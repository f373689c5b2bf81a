/*
 * Keeps the first manager created as the shared instance, which outlives scene changes and plays
 * through the audio source on its own object. A later one returns early from `OnCreate` and is
 * given no source, so players of sound go through `Instance`.
 */
#include "views/leftovers/audio_manager.h"

#include "engine/run_state.h"

namespace lw {

Handle<AudioManager> AudioManager::Instance() { return RunState<Handle<AudioManager>>(); }

void AudioManager::OnCreate() {
  if (Instance()) return;
  RunState<Handle<AudioManager>>() = this;
  object().KeepAcrossScenes();
  m_audioTrackSrc = object().Get<AudioSource>();
  if (isMuted) m_audioTrackSrc->SetMuted(true);
}

void AudioManager::PlayClip(SFX_ENUM sfx) { m_audioTrackSrc->PlayOneShot(ClipOf(sfx)); }

void AudioManager::PlayMusic() {
  if (isMuted) return;
  m_audioTrackSrc->clip = m_musicClip;
  m_audioTrackSrc->loop = true;
  m_audioTrackSrc->Play();
}

const AudioClip& AudioManager::ClipOf(SFX_ENUM sfx) const {
  switch (sfx) {
    case SFX_ENUM::SFX_READY_GO: return m_readygoClip;
    case SFX_ENUM::SFX_GREAT: return m_greatClip;
    case SFX_ENUM::SFX_EXCELLENT: return m_excellentClip;
    case SFX_ENUM::SFX_AMAZING: return m_amazingClip;
    case SFX_ENUM::SFX_UNBEARABLE: return m_unbearableClip;
    case SFX_ENUM::SFX_BINGO: return m_binggoClip;
    // `SFX_GOOD` has no case of its own and lands here.
    default: return m_goodClip;
  }
}

}  // namespace lw
