/*
 * Loads the shelter's clips into a SoundRegister and starts the background music. The loading
 * happens while the scene is built, but the playing is left to a small component on the same
 * object, which acts on its first update, when the register has been filled.
 */
#include "scenes/shelter/shelter_sounds.h"

#include "shelter/framework/sound_manager.h"

namespace lw::shelter {
namespace {

// Each id is paired with the clip's name below sounds/shelter/, so "coin" is loaded from
// "sounds/shelter/coin". A new sound needs only a new row.
constexpr std::pair<SoundId, const char*> kSounds[] = {
    {SoundId::ExploseGold, "explose_gold"},
    {SoundId::MergeCompleted, "merge_completed"},
    {SoundId::TapOnCraft, "tap_on_craft"},
    {SoundId::BoxOpen, "box_open"},
    {SoundId::BoxAppear, "box_appear"},
    {SoundId::TapOnButton, "tap_on_button"},
    {SoundId::Backward, "backward"},
    {SoundId::Diamonds, "diamonds"},
    {SoundId::Coins, "coins"},
    {SoundId::Stars, "stars"},
    {SoundId::LuckyRewardAppear, "lucky_reward_appear"},
    {SoundId::button, "button"},
    {SoundId::coin, "coin"},
    {SoundId::gameOver, "game_over"},
    {SoundId::tick, "tick"},
    {SoundId::rewarded, "rewarded"},
    {SoundId::unlock, "unlock"},
    {SoundId::hitCar, "hit_car"},
    {SoundId::hitGold, "hit_gold"},
};

class BackgroundMusic : public Component {
  // The manager is used without a check, so its instance must exist by the first update of this
  // object.
  void OnFirstUpdate() override { SoundManager::Instance()->PlayMusic(MusicId::Background, true, false); }
};

}  // namespace

void BuildShelterSounds(Object& object) {
  auto& clips = object.Add<SoundRegister>();
  for (const auto& [id, name] : kSounds)
    clips.soundItems.push_back({id, LoadClip(std::string("sounds/shelter/") + name)});
  // The music list is assigned whole and replaces what was there, whereas the sounds above are
  // appended.
  clips.musicItems = {{MusicId::Background, LoadClip("music/shelter")},
                      {MusicId::Background_SpeedUp, LoadClip("music/shelter_speed_up")},
                      {MusicId::ChallengeBackground, LoadClip("music/shelter_challenge")}};
  object.Add<BackgroundMusic>();
}

}  // namespace lw::shelter
