// A component that plays one clip at a time, and any number of one-shots over it. It falls silent when it is
// disabled or destroyed.
#pragma once

#include <vector>

#include "engine/platform/audio.h"
#include "engine/scene/component.h"

namespace lw {

class AudioSource : public Component {
 public:
  // Both take effect at the next `Play`.
  AudioClip clip;
  bool loop = false;

  // Starts `clip` from its beginning.
  void Play();
  // Ends the clip and the one-shots.
  void Stop();
  // Whether the clip is playing, muted or not.
  [[nodiscard]] bool IsPlaying() const;
  void PlayOneShot(const AudioClip& oneShot);

  // Volume (0 to 1) and muting apply at once, to the one-shots as well.
  [[nodiscard]] float Volume() const { return volume_; }
  void SetVolume(float volume);
  [[nodiscard]] bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

 protected:
  void OnDisable() override { Stop(); }

 private:
  [[nodiscard]] float Loudness() const { return muted_ ? 0 : volume_; }
  void ApplyLoudness();

  VoiceId voice_ = VoiceId::None;
  std::vector<VoiceId> oneShots_;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace lw
