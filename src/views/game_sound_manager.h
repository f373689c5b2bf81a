// The mining game's music and sound effects. Both switches are read at every play.
#pragma once

#include "engine/scene/audio_source.h"
#include "views/view_base.h"

namespace lw {

// Each effect method hands its own clip to `Play`, which looks up the effects switch, so callers
// need no check of their own. Music runs apart from this on `audiobgm`: a changed switch takes
// effect there when `SoundBGM` is next called.
class GameSoundManager : public ViewBase {
 public:
  // Both switches count as on until a value is saved.
  static bool IsSoundOn();
  static bool IsMusicOn();

  // Starts or stops the music, to match its switch.
  void SoundBGM();
  // Does nothing while `audiobgm` is unset, and leaves the saved switch as it was.
  void StopBGM();

  void SoundLevelUp() const { Play(effectLevelUp); }
  void SoundUnlockBlock() const { Play(effectUnlock); }
  void SoundUIClick() const { Play(effectUIClick); }
  void SoundUIQuit() const { Play(effectUIQuit); }
  void SoundHireClick() const { Play(effectHireClick); }
  void SoundMinerClick() const { Play(effectMinerClick); }
  void SoundSkillActive() const { Play(effectSkillActive); }
  void SoundGetDiamond() const { Play(effectDiamond); }
  void SoundGetGold() const { Play(effectGold); }
  void SoundDial() const { Play(effectDial); }
  void SoundChestOpen() const { Play(effectChestOpen); }
  void SoundChestDeal() const { Play(effectChestDeal); }
  void SoundChestCard() const { Play(effectChestCard); }
  void SoundChestDrop() const { Play(effectChestDrop); }
  void SoundChestGain() const { Play(effectChestGain); }
  void SoundChestGet() const { Play(effectChestGet); }
  void SoundClickUpgrade() const { Play(effectUpgrade); }
  void SoundShopBuy() const { Play(effectShopBuy); }

  // Has to be set before `OnCreate` when the music switch is on, since `SoundBGM` then uses it
  // unchecked.
  Handle<AudioSource> audiobgm;
  AudioClip effectUnlock, effectLevelUp, effectUIClick, effectUIQuit, effectHireClick, effectMinerClick;
  AudioClip effectSkillActive, effectDiamond, effectGold, effectDial, effectUpgrade, effectShopBuy;
  AudioClip effectChestOpen, effectChestDeal, effectChestCard, effectChestDrop, effectChestGain,
      effectChestGet;

 protected:
  void OnCreate() override { SoundBGM(); }

 private:
  static void Play(const AudioClip& clip);
};

}  // namespace lw
