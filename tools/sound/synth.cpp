/*
 * Builds one note as a sum of decaying sines and bands of noise. Synthesise works out one pitch
 * curve for the note, AddPartial runs a fresh source along it for each partial, and ApplyEnvelope
 * shapes the sum. Frequencies are in cycles a sample, not hertz. Sine and NoiseBand share the same
 * Tune and Next, and Tune must come first, which AddPartial ensures by tuning at sample 0.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lw::tools {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kA4 = 440;
constexpr double kInaudible = 1e-4;
// Higher sines are shrill, and would soon alias.
constexpr double kHighestSine = 12000.0 / kSampleRate;
constexpr double kHighestNoise = 18000.0 / kSampleRate;
constexpr double kVibratoOnset = 0.4;
// Pitch moves slowly enough to be worked out once for this many samples.
constexpr size_t kBlock = 16;

// The note's frequency in each block, in cycles a sample.
std::vector<double> PitchCurve(const Instrument& instrument, const Note& note, size_t samples) {
  // The extra block covers a last part block, and keeps the curve from being empty: 100 samples
  // need 7 blocks.
  std::vector<double> curve(samples / kBlock + 1);
  for (size_t block = 0; block < curve.size(); ++block) {
    const double time = static_cast<double>(block * kBlock) / kSampleRate;
    const double slide = std::lerp(note.pitch, note.endPitch, std::min(1.0, time / note.length));
    const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
    const double vibrato = instrument.vibratoDepth * std::min(1.0, time / kVibratoOnset) *
                           std::sin(2 * kPi * instrument.vibratoRate * time);
    curve[block] = kA4 * std::exp2((slide + bend + vibrato) / 12) / kSampleRate;
  }
  return curve;
}

// Turns a point round the unit circle, which spares a call to std::sin for each sample. Tune
// changes only the angle of the turn, so the wave runs on without a jump when the pitch moves.
class Sine {
 public:
  void Tune(double frequency) {
    turnCos_ = std::cos(2 * kPi * frequency);
    turnSin_ = std::sin(2 * kPi * frequency);
  }

  double Next() {
    const double cos = cos_ * turnCos_ - sin_ * turnSin_;
    sin_ = cos_ * turnSin_ + sin_ * turnCos_;
    cos_ = cos;
    return sin_;
  }

 private:
  double cos_ = 1, sin_ = 0, turnCos_ = 1, turnSin_ = 0;
};

// White noise through a state-variable band-pass filter, about as loud as a sine whatever the band.
class NoiseBand {
 public:
  // Small seeds that are close together give first outputs that are close too, so the first two
  // are dropped.
  NoiseBand(double width, unsigned seed) : width_(width), random_(seed) { random_.discard(2); }

  void Tune(double frequency) {
    cutoff_ = std::tan(kPi * std::min(frequency, kHighestNoise));
    gain_ = std::sqrt(width_ / cutoff_);
  }

  double Next() {
    const double white = 2.0 * random_() / decltype(random_)::max() - 1;
    const double band = (band_ + cutoff_ * (white - low_)) / (1 + cutoff_ * (cutoff_ + width_));
    band_ = 2 * band - band_;
    low_ += 2 * cutoff_ * band;
    return band * gain_;
  }

 private:
  double width_;
  std::minstd_rand random_;
  double cutoff_ = 0, gain_ = 0, band_ = 0, low_ = 0;
};

void AddPartial(auto source, const Partial& partial, const std::vector<double>& pitch, Samples& samples) {
  const double fade = std::exp(-1 / (partial.decay * kSampleRate));
  double level = partial.level;
  // From level 1 with a decay of 0.1 seconds, the loop stops after about 0.92 seconds.
  for (size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= fade) {
    if (i % kBlock == 0) source.Tune(pitch[i / kBlock] * partial.ratio);
    samples[i] += static_cast<float>(source.Next() * level);
  }
}

void ApplyEnvelope(const Instrument& instrument, Samples& samples) {
  const size_t attack = SampleAt(instrument.attack), release = SampleAt(instrument.release);
  for (size_t i = 0; i < std::min(attack, samples.size()); ++i) {
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / attack));
  }
  // The samples span the note's length plus the release, so these indexes stay in range. The
  // attack may outlast a short note, hence its std::min.
  for (size_t i = 0; i < release; ++i) {
    const float left = static_cast<float>(i) / release;
    samples[samples.size() - 1 - i] *= left * left;
  }
}

}  // namespace

Samples Synthesise(const Instrument& instrument, const Note& note, unsigned seed) {
  Samples samples(SampleAt(note.length + instrument.release));
  const std::vector<double> pitch = PitchCurve(instrument, note, samples.size());
  // The highest pitch decides for the whole note, so a sine is left out altogether and not cut
  // midway. For a steady A4, ratio 27 is kept, at 11880 Hz, and 28 is not.
  const double highest = *std::max_element(pitch.begin(), pitch.end());
  for (const Partial& partial : instrument.partials) {
    if (partial.noiseWidth > 0) {
      AddPartial(NoiseBand(partial.noiseWidth, ++seed), partial, pitch, samples);
    } else if (highest * partial.ratio < kHighestSine) {
      AddPartial(Sine(), partial, pitch, samples);
    }
  }
  ApplyEnvelope(instrument, samples);
  return samples;
}

}  // namespace lw::tools
