// Plays music and sound effects. It keeps its own account of what is playing, by the frames' time, so the
// game behaves the same with a sound device and without one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/audio_clip.h"

namespace lw {

class SoundDevice;

// One playing of a clip. Ids are not reused, and one that has ended is ignored.
enum class VoiceId : unsigned { None };

class Audio {
 public:
  enum class Output { Silent, Device };

  // Where no device can be opened, `Output::Device` is silent too.
  Audio(std::filesystem::path resources, Output output);
  ~Audio();

  // Reads only the file's header; the samples are loaded in the background.
  [[nodiscard]] AudioClip Load(std::string_view name);

  // Volumes run from 0 to 1.
  [[nodiscard]] VoiceId Play(const AudioClip& clip, float volume, bool loop);
  // Plays over whatever else is sounding.
  VoiceId PlayOneShot(const AudioClip& clip, float volume = 1);
  void SetVolume(VoiceId voice, float volume);
  void Stop(VoiceId voice);
  [[nodiscard]] bool IsPlaying(VoiceId voice) const;

  // The engine calls these: every frame, and on pause and resume.
  void Advance(float seconds);
  void SetPaused(bool paused);

  // Whether a voice of that clip would be heard now: playing, not paused and louder than 0.
  [[nodiscard]] bool IsAudible(std::string_view name) const;
  // The names of the latest audible one-shots, oldest first.
  [[nodiscard]] const std::vector<std::string>& RecentOneShots() const { return recentOneShots_; }

 private:
  struct Voice {
    VoiceId id;
    std::string name;
    float volume;
    float remaining;  // Infinite for a loop.
  };

  [[nodiscard]] std::filesystem::path FileOf(std::string_view name) const;

  std::filesystem::path resources_;
  std::unique_ptr<SoundDevice> device_;
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::vector<Voice> voices_;
  std::vector<std::string> recentOneShots_;
  unsigned voicesStarted_ = 0;
  bool paused_ = false;
};

// The running platform's audio.
[[nodiscard]] Audio& Speaker();

}  // namespace lw
