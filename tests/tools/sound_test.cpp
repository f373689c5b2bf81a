/*
 * Checks the path from score text to notes and on to stereo samples. The score tests compare
 * parsed notes in seconds and semitones, and the mix tests measure the finished channels. They
 * share one instrument, a plain sine with a release of 0.3, whose simple shape makes pitch, level
 * and length easy to predict.
 */
#include <gmock/gmock.h>

#include "sound/mix.h"

namespace lw::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Read(const std::string& text) {
  return ReadScore(text, ReadInstruments("instrument tone\n sine 1 1 100\n release 0.3"));
}

float Peak(const Samples& samples) {
  return std::max(*std::ranges::max_element(samples), -*std::ranges::min_element(samples));
}

TEST(Score, StepsBecomeTimedNotes) {
  const Score score = Read(R"(tempo 60
    swing 0.125
    phrase tail . Bb3>A5*0.5   # a slide
    track tone volume 0.5
    play C#5+A4 - @tail)");
  std::vector<std::array<double, 5>> notes;
  for (const Note& n : score.notes) notes.push_back({n.start, n.length, n.pitch, n.endPitch, n.volume});
  // At tempo 60 a beat lasts one second, and pitches count semitones from A4, so C#5 is 4. The
  // phrase starts at 1 and rests for half a second, and the swing moves its note from 1.5 to 1.625
  // and shortens it to 0.375. Its volume is 0.5 * 0.5 = 0.25.
  EXPECT_THAT(notes, ElementsAre(ElementsAre(0, 1, 4, 4, 0.5), ElementsAre(0, 1, 0, 0, 0.5),
                                 ElementsAre(1.625, 0.375, -11, 12, 0.25)));
}

TEST(Score, ShortTracksRepeatToFillALoop) {
  const Score score = Read("loop\ntrack tone step 1\nplay A4 - - - |\ntrack tone step 1\nplay . x");
  EXPECT_EQ(score.loopLength, 2);
  ASSERT_EQ(score.notes.size(), 3u);
  // The second track is two beats long in a loop of four, so it plays twice, with its note at 0.5
  // and again at 1.5.
  EXPECT_EQ(score.notes.back().start, 1.5);
}

TEST(Score, AFaultIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"track tone\nplay H4", R"(line 2: "H4" is not a note)"},
      {"track tone\nplay C4 D4 |", "bar line falls at beat 1"},
      {"track tuba", R"(unknown instrument "tuba")"},
      {"track tone\nplay @verse", R"(unknown phrase "@verse")"},
      {"play C4", "before any track"},
      {"tempo 9o", "not a number"},
      {"tempo 90 100", R"(unexpected "100")"},
      {"peak 3", "clip"},
      {"loop\ntrack tone\nplay x x x\ntrack tone\nplay x x", "do not divide"},
      {"", "no notes"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Read(each.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

TEST(Mix, ANoteIsInTuneAtItsLevelAndSideAndEndsInSilence) {
  const auto [left, right] = Mix(Read("reverb 0\npeak -20\ntrack tone step 2 pan -1\nplay A5"));
  int cycles = 0;
  // Each rise through zero is one cycle, so a second of A5 should hold about 880.
  for (size_t i = 1; i < SampleAt(1); ++i) cycles += left[i - 1] < 0 && left[i] >= 0;
  EXPECT_NEAR(cycles, 880, 1);
  // A peak of -20 decibels is an amplitude of 0.1.
  EXPECT_NEAR(Peak(left), 0.1, 1e-4);
  EXPECT_EQ(Peak(right), 0);
  // One second of note and 0.3 of release make 1.3.
  EXPECT_NEAR(left.size(), SampleAt(1.3), SampleAt(0.03));
  EXPECT_EQ(left.front(), 0);
  EXPECT_EQ(left.back(), 0);
}

TEST(Mix, WhatRingsPastTheEndOfALoopGoesOnAtItsStart) {
  const Samples left = Mix(Read("loop\nreverb 0.3\npeak 0\ntrack tone step 1\nplay . C2"))[0];
  ASSERT_EQ(left.size(), SampleAt(1));
  // The note fills the second half of the loop, so what sounds in the first 0.05 seconds can only
  // be its tail, wrapped round.
  EXPECT_GT(Peak({left.begin(), left.begin() + SampleAt(0.05)}), 0.5);
  // These two samples are neighbours when the loop repeats, and a large step between them would
  // click.
  EXPECT_NEAR(left.front(), left.back(), 0.02);
}

}  // namespace
}  // namespace lw::tools
