// The sound card, through SDL2_mixer. Opening it and reading samples can be slow, so a thread of its own
// carries out the requests in order and no call waits. Without a card it does nothing.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/audio.h"

namespace lw {

class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();

  void Preload(std::filesystem::path file);
  void Play(VoiceId voice, std::filesystem::path file, float volume, bool loop);
  void SetVolume(VoiceId voice, float volume);
  void Stop(VoiceId voice);
  void SetPaused(bool paused);

 private:
  class Mixer;
  using Request = std::function<void(Mixer&)>;

  void Post(Request request);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Request> requests_;
  std::jthread thread_;
};

}  // namespace lw
