/*
 * Checks the audio player without listening: time is advanced by hand, and the tests ask which
 * voices still play and which clips can be heard. They cover silent output, broken files, and a
 * device that opens or fails to.
 */
#include "engine/platform/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "support/test_platform.h"

namespace lw {
namespace {

using testing::ElementsAre;

TEST(Audio, AClipEndsWithItsLengthALoopGoesOnAndAPauseHoldsBoth) {
  Audio audio(LODEWORKS_RESOURCES, Audio::Output::Silent);
  const AudioClip music = audio.Load("music/mine");
  // A WAV header of 44 bytes comes before the samples, which take 4 bytes a frame at 44100 frames
  // a second.
  const auto samplesSize = std::filesystem::file_size(LODEWORKS_RESOURCES "/music/mine.wav") - 44;
  EXPECT_NEAR(music.length, samplesSize / (44100.0 * 4), 0.001);
  const VoiceId once = audio.Play(music, 1, false), looped = audio.Play(music, 1, true);

  audio.Advance(music.length - 1);
  audio.SetPaused(true);
  // These 5 seconds must not count. The clip had one second left and still has it after the pause.
  audio.Advance(5);
  EXPECT_FALSE(audio.IsAudible("music/mine"));
  audio.SetPaused(false);
  EXPECT_TRUE(audio.IsPlaying(once));

  audio.Advance(2);
  EXPECT_FALSE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsAudible("music/mine"));
  audio.Stop(looped);
  EXPECT_FALSE(audio.IsAudible("music/mine"));
}

TEST(Audio, AMissingOrDamagedClipIsLoggedAndPlaysNothing) {
  const TemporaryFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(folder.Path() / "damaged.wav") << std::string(100, 'x');
  Audio audio(folder.Path(), Audio::Output::Silent);
  for (const std::string name : {"absent", "damaged"}) {
    const AudioClip clip = audio.Load(name);
    EXPECT_FALSE(clip);
    EXPECT_TRUE(RecentLogContains(name + ".wav"));
    // An empty clip may be played: the voice it returns is not playing, and the list of one-shots
    // stays empty.
    EXPECT_FALSE(audio.IsPlaying(audio.PlayOneShot(clip)));
  }
  EXPECT_THAT(audio.RecentOneShots(), ElementsAre());
}

TEST(Audio, BehavesTheSameWithADeviceAndWhenNoneOpens) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    // Must be set before the player is made, as SDL looks at it when it opens the audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio(LODEWORKS_RESOURCES, Audio::Output::Device);
    const VoiceId music = audio.Play(audio.Load("music/mine"), 1, true);
    // More than the mixer has channels.
    for (int i = 0; i < 100; ++i) audio.PlayOneShot(audio.Load("sounds/ui_click"));
    audio.Advance(1);
    // The flood of clicks must not push out the music, and after a second the clicks are over.
    EXPECT_TRUE(audio.IsPlaying(music)) << driver;
    EXPECT_FALSE(audio.IsAudible("sounds/ui_click")) << driver;
  }
  // Keeps the setting from reaching later tests in the same process.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lw
