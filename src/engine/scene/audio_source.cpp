/*
 * Passes one loudness, zero while muted, to the clip's voice and to each remembered one-shot.
 */
#include "engine/scene/audio_source.h"

#include <algorithm>

namespace lw {

void AudioSource::Play() {
  // The old voice must end before its id is overwritten.
  Speaker().Stop(voice_);
  voice_ = Speaker().Play(clip, Loudness(), loop);
}

void AudioSource::Stop() {
  Speaker().Stop(voice_);
  for (VoiceId voice : oneShots_) Speaker().Stop(voice);
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return Speaker().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  // Finished one-shots are forgotten here, so that the list stays short however many are played.
  std::erase_if(oneShots_, [](VoiceId voice) { return !Speaker().IsPlaying(voice); });
  oneShots_.push_back(Speaker().PlayOneShot(oneShot, Loudness()));
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  ApplyLoudness();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyLoudness();
}

void AudioSource::ApplyLoudness() {
  Speaker().SetVolume(voice_, Loudness());
  for (VoiceId voice : oneShots_) Speaker().SetVolume(voice, Loudness());
}

}  // namespace lw
