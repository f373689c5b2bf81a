/*
 * Turns a score into two sides of samples, then into the bytes of a WAV file. Mix adds up the
 * synthesised notes by pan, gives each side its reverb, folds or trims the end, and scales last,
 * as the steps before that change the peak. Both sides go through the same changes of length, so
 * they stay equally long, which TrimTail and EncodeWav need, as they index both by the size of the
 * first.
 */
#include "sound/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lw::tools {
namespace {

constexpr double kRoomSeconds = 1.5;  // In which the echoes fall by 60 dB.
constexpr float kTailLevel = 0.006F;  // Of the peak.
constexpr size_t kFadeOut = SampleAt(0.02);

// The gains are the cosine and sine of one angle, so a note keeps its power wherever it is panned.
// Pan 0 gives each side about 0.71 of the volume; pan -1 gives the left all of it.
void AddNote(const Samples& samples, const Note& note, Stereo& sound) {
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  const std::array gains = {note.volume * std::cos(angle), note.volume * std::sin(angle)};
  const size_t start = SampleAt(note.start);
  for (size_t side = 0; side < sound.size(); ++side) {
    Samples& out = sound[side];
    out.resize(std::max(out.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i)
      out[start + i] += static_cast<float>(samples[i] * gains[side]);
  }
}

// Adds an echo that repeats, duller each time. The bass stays dry, as it would only boom.
void AddEcho(const Samples& dry, size_t delay, Samples& wet) {
  constexpr float kBrightness = 0.45F, kBass = 0.03F;
  // A trip round the line takes `delay` samples, so this is one trip's share of the 60 dB fall:
  // about 0.89 for a delay of 1087.
  const auto feedback = static_cast<float>(std::pow(0.001, delay / (kRoomSeconds * kSampleRate)));
  Samples line(delay);
  float dulled = 0, bass = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    // The line is a ring: this slot holds what went in `delay` samples ago, and must be read
    // before it is overwritten below.
    float& delayed = line[i % delay];
    dulled += kBrightness * (delayed - dulled);
    bass += kBass * (dry[i] - bass);
    wet[i] += dulled;
    delayed = dry[i] - bass + dulled * feedback;
  }
}

// An all-pass filter, which smears separate echoes into a wash.
void Diffuse(Samples& wet, size_t delay) {
  constexpr float kGain = 0.6F;
  Samples line(delay);
  for (size_t i = 0; i < wet.size(); ++i) {
    float& delayed = line[i % delay];
    const float in = wet[i] + kGain * delayed;
    wet[i] = delayed - kGain * in;
    delayed = in;
  }
}

// `offset` gives each side a slightly different room, which makes the sound wide.
void AddReverb(Samples& samples, double amount, size_t offset) {
  constexpr std::array<size_t, 6> kEchoes = {1087, 1231, 1399, 1543, 1697, 1871};
  constexpr std::array<size_t, 3> kDiffusers = {523, 337, 179};
  samples.resize(samples.size() + SampleAt(kRoomSeconds));
  Samples wet(samples.size());
  for (size_t delay : kEchoes) AddEcho(samples, delay + offset, wet);
  for (size_t delay : kDiffusers) Diffuse(wet, delay + offset);
  for (size_t i = 0; i < wet.size(); ++i) samples[i] += static_cast<float>(wet[i] * amount / 3);
}

// A tail longer than the loop folds more than once: with a length of 100, sample 250 lands on 50.
// A shorter sound is padded with silence.
void WrapRound(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

float PeakOf(const Stereo& sound) {
  float peak = 0;
  for (const Samples& side : sound) {
    for (float sample : side) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void TrimTail(Stereo& sound) {
  const float floor = PeakOf(sound) * kTailLevel;
  size_t end = sound[0].size();
  while (end > 0 && std::abs(sound[0][end - 1]) <= floor && std::abs(sound[1][end - 1]) <= floor) --end;
  for (Samples& side : sound) {
    // The fade covers just the samples past `end`, and multiplies the last by 0. A silent sound
    // has an `end` of 0, and is left for Normalise to refuse.
    side.resize(end + kFadeOut);
    for (size_t i = 0; i < kFadeOut; ++i) side[side.size() - 1 - i] *= static_cast<float>(i) / kFadeOut;
  }
}

void Normalise(Stereo& sound, double decibels) {
  const float peak = PeakOf(sound);
  if (peak == 0) throw std::runtime_error("the score is silent");
  const auto gain = static_cast<float>(std::pow(10, decibels / 20) / peak);
  for (Samples& side : sound) {
    for (float& sample : side) sample *= gain;
  }
}

}  // namespace

Stereo Mix(const Score& score) {
  constexpr size_t kRightRoomOffset = 31;
  Stereo sound;
  unsigned seed = 0;
  for (const Note& note : score.notes) {
    const Instrument& instrument = score.instruments.at(note.instrument);
    AddNote(Synthesise(instrument, note, seed), note, sound);
    // Synthesise takes a new seed for each band of noise, so this step keeps the next note clear
    // of the seeds used here.
    seed += instrument.partials.size();
  }
  AddReverb(sound[0], score.reverb, 0);
  AddReverb(sound[1], score.reverb, kRightRoomOffset);
  if (score.loopLength > 0) {
    for (Samples& side : sound) WrapRound(side, SampleAt(score.loopLength));
  } else {
    TrimTail(sound);
  }
  Normalise(sound, score.peak);
  return sound;
}

std::string EncodeWav(const Stereo& sound) {
  constexpr int kFormatSize = 16, kPcm = 1, kBits = 16, kFrameSize = 4, kRestOfHeader = 36;
  const long dataSize = static_cast<long>(sound[0].size()) * kFrameSize;
  std::string bytes;
  const auto put = [&](long value, int size) {
    // Low byte first, as WAV stores its numbers.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  put(kRestOfHeader + dataSize, 4);
  bytes += "WAVEfmt ";
  put(kFormatSize, 4);
  put(kPcm, 2);
  put(std::ssize(sound), 2);
  put(kSampleRate, 4);
  put(kSampleRate * kFrameSize, 4);
  put(kFrameSize, 2);
  put(kBits, 2);
  bytes += "data";
  put(dataSize, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& side : sound) put(std::lround(side[i] * INT16_MAX), 2);
  }
  return bytes;
}

}  // namespace lw::tools
