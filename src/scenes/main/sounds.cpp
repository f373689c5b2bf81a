/*
 * Creates one object under the scene's root that holds the music source and the sound manager, and
 * hands the manager its clips. Each effect's path repeats its field's name in lower case, so
 * `effectLevelUp` takes "sounds/level_up". No sound is asked to play here; the click handlers of
 * the HUD, for example, reach the manager later through `ViewBase`.
 */
#include "scenes/main/main_scene.h"
#include "views/game_sound_manager.h"

namespace lw {

void AddSounds(MainScene& main) {
  Object& object = main.root.AddChild("sounds");
  auto& music = object.Add<AudioSource>();
  music.clip = LoadClip("music/mine");
  music.loop = true;

  auto& sounds = object.Add<GameSoundManager>();
  // The manager gets the looping source itself, not just its clip, so it can control the music.
  sounds.audiobgm = music;
  sounds.effectUnlock = LoadClip("sounds/unlock");
  sounds.effectLevelUp = LoadClip("sounds/level_up");
  sounds.effectUIClick = LoadClip("sounds/ui_click");
  sounds.effectUIQuit = LoadClip("sounds/ui_quit");
  sounds.effectHireClick = LoadClip("sounds/hire_click");
  sounds.effectMinerClick = LoadClip("sounds/miner_click");
  sounds.effectSkillActive = LoadClip("sounds/skill_active");
  sounds.effectDiamond = LoadClip("sounds/diamond");
  sounds.effectGold = LoadClip("sounds/gold");
  sounds.effectDial = LoadClip("sounds/dial");
  sounds.effectChestOpen = LoadClip("sounds/chest_open");
  sounds.effectChestDeal = LoadClip("sounds/chest_deal");
  sounds.effectChestCard = LoadClip("sounds/chest_card");
  sounds.effectChestDrop = LoadClip("sounds/chest_drop");
  sounds.effectChestGain = LoadClip("sounds/chest_gain");
  sounds.effectChestGet = LoadClip("sounds/chest_get");
  sounds.effectUpgrade = LoadClip("sounds/upgrade");
  sounds.effectShopBuy = LoadClip("sounds/shop_buy");
}

}  // namespace lw
