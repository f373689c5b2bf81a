/*
 * Checks what can be heard from a source that plays a looping clip and a one-shot together. The
 * fixture starts both, and each test then mutes, replays, deactivates or pauses and counts how
 * many of the two are audible.
 */
#include "engine/scene/audio_source.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/test_platform.h"

namespace lw {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    source_.clip = LoadClip("music/mine");
    source_.loop = true;
    source_.Play();
    source_.PlayOneShot(LoadClip("sounds/gold"));
  }

  static int Audible() { return Speaker().IsAudible("music/mine") + Speaker().IsAudible("sounds/gold"); }

  // Must be declared before source_, whose initializer already uses the stage.
  test::TestPlatform platform_;
  AudioSource& source_ = Stage::Current().AddRoot("Music").Add<AudioSource>();
};

TEST_F(AudioSourceTest, MutingSilencesTheClipAndTheOneShotsWithoutStoppingThem) {
  source_.SetMuted(true);
  // Changing the volume must not lift the muting.
  source_.SetVolume(0.6F);
  source_.PlayOneShot(LoadClip("sounds/dial"));
  EXPECT_EQ(Audible(), 0);
  EXPECT_TRUE(source_.IsPlaying());
  // The one-shot requested while muted is dropped, not kept for later.
  EXPECT_THAT(Speaker().RecentOneShots(), testing::ElementsAre("sounds/gold"));

  source_.SetMuted(false);
  EXPECT_EQ(Audible(), 2);
}

TEST_F(AudioSourceTest, PlayingAgainReplacesTheClipAndDeactivatingEndsEverything) {
  source_.Play();
  EXPECT_EQ(Audible(), 2);
  source_.object().SetActive(false);
  EXPECT_EQ(Audible(), 0);
  EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioSourceTest, SoundFollowsTheEnginesFramesAndPauses) {
  Engine engine;
  engine.Pause();
  EXPECT_EQ(Audible(), 0);
  engine.Resume();
  EXPECT_EQ(Audible(), 2);
  // Two seconds outlast the one-shot, while the loop goes on.
  for (int frame = 0; frame < 20; ++frame) engine.Frame(0.1F);
  EXPECT_FALSE(Speaker().IsAudible("sounds/gold"));
  EXPECT_TRUE(source_.IsPlaying());
}

}  // namespace
}  // namespace lw
