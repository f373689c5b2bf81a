/*
 * Plays sounds by posting closures to a queue that one thread empties in order. That thread alone
 * owns the Mixer, which opens the audio device, caches samples and remembers which voice was last
 * given each channel. The mutex therefore guards just the queue. Shutdown must join the thread,
 * which closes the device, before SDL's audio subsystem is stopped.
 */
#include "engine/platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA would fill the terminal with complaints. The library stays loaded,
// or it would forget the handler.
void SilenceAlsa() {
  // Looked up at run time, so the program also starts where ALSA is not installed; then nothing is
  // silenced.
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(IgnoreAlsaMessage);
  }
}

}  // namespace

// Lives on the device's thread.
class SoundDevice::Mixer {
 public:
  Mixer() : open_(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
    if (open_) {
      Mix_AllocateChannels(kChannels);
    } else {
      LogWarning("Playing without sound: {}", Mix_GetError());
    }
  }

  ~Mixer() {
    // The samples must go while the audio device is still open. Left to the member's own
    // destructor, they would be freed after the device had closed.
    chunks_.clear();
    if (open_) Mix_CloseAudio();
  }

  [[nodiscard]] bool IsOpen() const { return open_; }

  Mix_Chunk* Samples(const std::filesystem::path& file) {
    // A file that fails to load stays in the map as null, so it is reported once and not read
    // again.
    const auto [entry, isNew] = chunks_.try_emplace(file, nullptr, Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(file.c_str()));
      if (!entry->second) LogError("Cannot load {}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
  }

  // With every channel busy, one more sound would not be missed.
  void Play(VoiceId voice, const std::filesystem::path& file, float volume, bool loop) {
    Mix_Chunk* samples = Samples(file);
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (!samples || channel < 0) return;
    // The voice is entered first because `SetVolume` finds the channel through this table. Setting
    // the volume before playing keeps the start from sounding at the level of the channel's
    // previous sound.
    voices_[channel] = voice;
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, samples, loop ? kForever : 0);
  }

  void SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel < kChannels) {
      // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
      Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
  }

  void Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel < kChannels) Mix_HaltChannel(channel);
  }

  void SetPaused(bool paused) { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }

 private:
  // Gives kChannels when no channel holds the voice, which callers must test for. A finished sound
  // keeps its entry until the channel is used again.
  [[nodiscard]] int ChannelOf(VoiceId voice) const {
    return static_cast<int>(std::find(voices_.begin(), voices_.end(), voice) - voices_.begin());
  }

  bool open_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks_;
  std::array<VoiceId, kChannels> voices_{};
};

SoundDevice::SoundDevice() {
  SilenceAlsa();
  // SDL's subsystems may only be started and stopped on the main thread.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    thread_ = std::jthread([this](const std::stop_token& stop) {
      Serve(stop);
      SDL_TLSCleanup();  // SDL frees a thread's error text only for threads that it started itself.
    });
  } else {
    LogWarning("Playing without sound: {}", SDL_GetError());
  }
}

SoundDevice::~SoundDevice() {
  // No thread means that the audio subsystem never started, so there is nothing to stop.
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Preload(std::filesystem::path file) {
  Post([file = std::move(file)](Mixer& mixer) { mixer.Samples(file); });
}

void SoundDevice::Play(VoiceId voice, std::filesystem::path file, float volume, bool loop) {
  Post([=, file = std::move(file)](Mixer& mixer) { mixer.Play(voice, file, volume, loop); });
}

void SoundDevice::SetVolume(VoiceId voice, float volume) {
  Post([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
}

void SoundDevice::Stop(VoiceId voice) {
  Post([=](Mixer& mixer) { mixer.Stop(voice); });
}

void SoundDevice::SetPaused(bool paused) {
  Post([=](Mixer& mixer) { mixer.SetPaused(paused); });
}

void SoundDevice::Post(Request request) {
  // Without a thread nothing would take requests off the queue, and it would grow for the whole
  // run.
  if (!thread_.joinable()) return;
  const std::scoped_lock lock(mutex_);
  requests_.push_back(std::move(request));
  posted_.notify_one();
}

void SoundDevice::Serve(const std::stop_token& stop) {
  Mixer mixer;
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    // The wait ends for a request or for a stop, and is false only when stopped with an empty
    // queue. Requests still queued at a stop are dropped by the loop's condition.
    if (!posted_.wait(lock, stop, [this] { return !requests_.empty(); })) return;
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    // The lock is released before the request runs; otherwise a slow load would hold up every
    // caller of `Post`.
    lock.unlock();
    // When the device did not open, requests are still taken off the queue and discarded.
    if (mixer.IsOpen()) request(mixer);
  }
}

}  // namespace lw
