/*
 * Exercises three small components: a miner driven by a state machine, a button that grants coins,
 * and an audio manager reached through a shared instance. The miner and audio tests build their
 * objects in a bare test engine, while the coin test needs game data alone.
 */
#include <gmock/gmock.h>

#include "data/state/warehouse_data_mgr.h"
#include "support/test_engine.h"
#include "support/test_game_data.h"
#include "views/leftovers/add_coin.h"
#include "views/leftovers/audio_manager.h"
#include "views/leftovers/miner_entiry.h"

namespace lw {
namespace {

TEST(Leftovers, ThePrototypeMinerIdlesUntilItIsAtTheRockAndThenShuttles) {
  test::TestEngine engine;
  auto& miner = engine.AddRoot().Add<MinerEntiry>();
  std::vector<std::string> states;
  for (int frame = 0; frame < 5; ++frame) {
    engine.Step();
    // The state is read before the miner is moved, so the first entry shows it idle at its
    // starting place. From then on it is put back to x = 11 after each step.
    states.push_back(miner.fsmSystem->CurFSMStateID());
    miner.object().SetPosition(11, 0);
  }
  EXPECT_THAT(states, testing::ElementsAre("IdleFSMStateID", "MiningFSMStateID", "TransportFSMStateID",
                                           "UnloadFSMStateID", "TransportFSMStateID"));
}

TEST(Leftovers, TheCoinButtonGrantsItsFortune) {
  const test::TestGameData data;
  AddCoin().AddGameCoin();
  EXPECT_TRUE(ZGameDataMgr::_warehouseDataMgr().gameCoin().Equals(BigNumber(10, 25)));
}

TEST(Leftovers, OnlyTheFirstAudioManagerCounts) {
  test::TestEngine engine;
  // The second manager is muted, so the sounds below would be silent if it had replaced the first
  // as the instance.
  for (const bool muted : {false, true}) {
    engine.AddRoot().Instantiate([muted](Object& object) {
      object.Add<AudioSource>();
      auto& manager = object.Add<AudioManager>();
      manager.isMuted = muted;
      manager.m_goodClip = LoadClip("sounds/gold");
      manager.m_musicClip = LoadClip("music/mine");
    });
  }
  AudioManager::Instance()->PlayClip(AudioManager::SFX_ENUM::SFX_GOOD);
  AudioManager::Instance()->PlayMusic();
  EXPECT_TRUE(Speaker().IsAudible("sounds/gold") && Speaker().IsAudible("music/mine"));
  AudioManager::Instance()->StopMusic();
  EXPECT_FALSE(Speaker().IsAudible("music/mine"));
}

}  // namespace
}  // namespace lw
