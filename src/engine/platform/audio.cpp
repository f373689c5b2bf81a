/*
 * Keeps a list of playing voices and mirrors changes to a sound device if there is one. `Load`
 * takes a clip's length from its file header, `Play` makes it the voice's remaining time, and
 * `Advance` counts that down and drops the voice at zero. `IsPlaying` and `IsAudible` answer from
 * this list without asking the device.
 */
#include "engine/platform/audio.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/sound_device.h"

namespace lw {
namespace {

constexpr size_t kRememberedOneShots = 64;

// The length of a WAV file with the plain header that the build writes.
std::optional<float> SecondsOf(const std::filesystem::path& file) {
  constexpr size_t kHeaderSize = 44, kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;
  std::array<char, kHeaderSize> bytes{};
  // A file shorter than the header fails here.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  const std::string_view header(bytes.data(), bytes.size());
  const auto numberAt = [&](size_t at) {
    float number = 0;
    // The numbers are little-endian, so the highest byte is taken first: the bytes 16, 39, 0, 0
    // give 39 * 256 + 16 = 10000.
    for (size_t i = 4; i-- > 0;) number = number * 256 + static_cast<unsigned char>(header[at + i]);
    return number;
  };
  if (!header.starts_with("RIFF") || header.substr(kDataTagAt, 4) != "data" ||
      numberAt(kBytesPerSecondAt) == 0) {
    return std::nullopt;
  }
  // 352800 bytes of data at 176400 bytes per second last 2 seconds.
  return numberAt(kDataSizeAt) / numberAt(kBytesPerSecondAt);
}

}  // namespace

AudioClip LoadClip(std::string_view name) { return Speaker().Load(name); }

Audio::Audio(std::filesystem::path resources, Output output)
    : resources_(std::move(resources)),
      device_(output == Output::Device ? std::make_unique<SoundDevice>() : nullptr) {}

// Defined here because `unique_ptr` needs the complete `SoundDevice` to delete it, and the header
// merely declares that class.
Audio::~Audio() = default;

AudioClip Audio::Load(std::string_view name) {
  if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
  // The entry is made before the file is read. After a failure it stays as an empty clip, so later
  // loads of that name neither read nor log again.
  AudioClip& clip = clips_[std::string(name)];
  if (const std::optional<float> length = SecondsOf(FileOf(name))) {
    clip = {std::string(name), *length};
    if (device_) device_->Preload(FileOf(name));
  } else {
    LogError("The sound {} is missing or damaged", FileOf(name).string());
  }
  return clip;
}

VoiceId Audio::Play(const AudioClip& clip, float volume, bool loop) {
  if (!clip) return VoiceId::None;
  // Incrementing first makes the first id 1 and leaves 0 to `None`.
  const VoiceId id{++voicesStarted_};
  // Subtracting frame times from infinity leaves infinity, so a loop lasts until `Stop`.
  voices_.push_back({id, clip.name, volume, loop ? std::numeric_limits<float>::infinity() : clip.length});
  if (device_) {
    device_->Play(id, FileOf(clip.name), volume, loop);
    // A voice may be started during a pause; repeating the pause to the device covers the new one
    // too.
    if (paused_) device_->SetPaused(true);
  }
  return id;
}

VoiceId Audio::PlayOneShot(const AudioClip& clip, float volume) {
  if (clip && volume > 0) {
    // At the limit the oldest name makes room at the front, which keeps the list in playing order.
    if (recentOneShots_.size() == kRememberedOneShots) recentOneShots_.erase(recentOneShots_.begin());
    recentOneShots_.push_back(clip.name);
  }
  return Play(clip, volume, false);
}

void Audio::SetVolume(VoiceId voice, float volume) {
  const auto found = std::ranges::find(voices_, voice, &Voice::id);
  if (found == voices_.end()) return;
  found->volume = volume;
  if (device_) device_->SetVolume(voice, volume);
}

void Audio::Stop(VoiceId voice) {
  // The device hears of a stop only if the voice was still listed, so stopping one that has ended
  // does nothing.
  const bool wasPlaying = std::erase_if(voices_, [&](const Voice& each) { return each.id == voice; }) > 0;
  if (wasPlaying && device_) device_->Stop(voice);
}

bool Audio::IsPlaying(VoiceId voice) const { return std::ranges::count(voices_, voice, &Voice::id) > 0; }

void Audio::Advance(float seconds) {
  // Voices keep their remaining time through a pause.
  if (paused_) return;
  for (Voice& voice : voices_) voice.remaining -= seconds;
  std::erase_if(voices_, [](const Voice& voice) { return voice.remaining <= 0; });
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  if (device_) device_->SetPaused(paused);
}

bool Audio::IsAudible(std::string_view name) const {
  return !paused_ && std::ranges::any_of(
                         voices_, [&](const Voice& voice) { return voice.name == name && voice.volume > 0; });
}

std::filesystem::path Audio::FileOf(std::string_view name) const {
  return resources_ / (std::string(name) + ".wav");
}

}  // namespace lw
