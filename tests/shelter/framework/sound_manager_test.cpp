/*
 * Checks how the sound player fades effects and music, and when a request for music restarts the
 * piece. MakePlayer adds the player first and then a register with one piece; the tests then drive
 * the player and read its two audio sources after timed waits.
 */
#include "shelter/framework/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "support/test_engine.h"

namespace lw::shelter {
namespace {

struct ShelterSoundTest : testing::Test, test::TestEngine {
  SoundManager& MakePlayer() {
    auto& player = AddRoot().Add<SoundManager>();
    AddRoot().Instantiate([](Object& object) {
      object.Add<SoundRegister>().musicItems = {{MusicId::Background, LoadClip("music/shelter")}};
    });
    return player;
  }
};

TEST_F(ShelterSoundTest, EffectsStayAudibleWhileTheyFadeOut) {
  SoundManager& player = MakePlayer();
  player.SetStateSound(false);
  // Halfway through a fade of about half a second the volume is near 0.5 and the effects do not
  // yet count as off.
  Wait(0.25F);
  EXPECT_FALSE(player.IsSoundOff());
  EXPECT_NEAR(player._SoundAudioSource->Volume(), 0.5, 0.1);
  player.SetStateSound(true);
  // This wait outlasts the first fade, so it shows that switching on again cancels the pending
  // switch-off.
  Wait(1);
  EXPECT_FALSE(player.IsSoundOff());
  player.SetStateSound(false);
  Wait(0.6F);
  EXPECT_TRUE(player.IsSoundOff());
}

TEST_F(ShelterSoundTest, MusicRestartsOnlyWhenAskedToOrAfterAStop) {
  SoundManager& player = MakePlayer();
  const AudioSource& music = *player._MusicAudioSource;
  const auto play = [&](bool reset, float seconds) {
    player.PlayMusic(MusicId::Background, true, reset);
    Wait(seconds);
  };
  play(false, 1.2F);
  play(false, 0.4F);
  EXPECT_TRUE(music.IsPlaying());
  // A second request without reset leaves the piece at its full 0.6; a restart would still be
  // fading in, as the reset below shows.
  EXPECT_EQ(music.Volume(), 0.6F);
  play(true, 0.4F);
  EXPECT_LT(music.Volume(), 0.2F);

  player.StopMusic();
  Wait(1);
  EXPECT_FALSE(music.IsPlaying());
  play(false, 1.2F);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(ShelterSoundTest, MusicThatIsSwitchedOffStaysSilentWhenAPieceStarts) {
  // The preference is stored before the player is made, so it is in place whenever the player
  // reads it.
  Prefs().SetInt("IsMusicOn", 0);
  SoundManager& player = MakePlayer();
  player.PlayMusic(MusicId::Background, true, false);
  Wait(2);
  EXPECT_TRUE(player._MusicAudioSource->IsMuted());
}

}  // namespace
}  // namespace lw::shelter
