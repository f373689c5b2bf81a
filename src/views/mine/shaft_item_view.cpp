/*
 * Runs one shaft's row: it creates the miners, sends them to work by click or by manager, and
 * shows the level and the ore in the box. Signals of the shaft's record drive the texts, and a new
 * level may also add miners. The first miner sets the beat that later ones join. `shaftData` must
 * be set before the first update, which subscribes to it and draws the row.
 */
#include "views/mine/shaft_item_view.h"

#include "data/config/l_shaft_manager.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/game_sound_manager.h"
#include "views/mine/miner_view.h"
#include "views/tutorial/guide_controller.h"

namespace lw {
namespace {

// Where the miners stand, so that they do not hide one another. A seventh begins the list again.
constexpr std::array dis{10.0F, 17.5F, 2.5F, 25.0F, -5.0F, 10.0F};
constexpr float kTiltDegrees = 45;
constexpr float kTiltSeconds = 0.1F;

}  // namespace

StationItem& ShaftItemView::Record() const { return *shaftData; }

// A row has no shaft yet when it is enabled, so it subscribes only here.
void ShaftItemView::OnFirstUpdate() {
  ListenToWallet();
  Listen(shaftData->ChangeNum, &ShaftItemView::RefreshValueText);
  Listen(shaftData->ChangeLevel, &ShaftItemView::RefresView);
  bgImg->SetSprite("textures/" + MineSceneName(CurrentMine()) + "_unlock");
  floor->SetText(std::to_string(FloorOf(shaftData->index)));
  RefreshValueText();
  RefresView();
  RefreshManager();
}

void ShaftItemView::Click() {
  soundManager()->SoundMinerClick();
  // With a manager the miners start their trips by themselves, so a click does nothing more than
  // sound.
  if (managerInfo) return;
  for (const auto& miner : miners) miner->MoveToWork(true);
  if (!GuideController::IsFinished()) guideController()->DoNextGuide();
}

void ShaftItemView::OnManagerRefreshed() {
  for (const auto& miner : miners) miner->RefreshManager();
}

void ShaftItemView::RefreshValueText() {
  coinValueText->SetText(shaftData->collect().ToString());
  boxOre->SetActive(shaftData->collect().IsBiggerThanZero());
}

void ShaftItemView::RefresView() {
  lvText->SetText(std::to_string(shaftData->level));
  InitMiners();
}

// Adds only the miners still lacking, and leaves the others on their trips. If `index` is 2 and
// the shaft now has 4 miners, slots 2 and 3 are made. They are started in a second loop, so that
// on the first run none finds the first miner already working and has to wait.
void ShaftItemView::InitMiners() {
  const int known = index;
  for (; index < LShaftManager::GetMiners(*shaftData); ++index) CreateMiner();
  // Those who found the first miner between two trips have nobody to wait for.
  for (int slot = known; slot < index; ++slot) miners[slot]->RefreshManager();
}

void ShaftItemView::CreateMiner() {
  Object& figure = minerParent->Instantiate(minerTemplate, "miner");
  figure.SetPosition(dis[index % dis.size()], 0);
  // Each newcomer goes behind the miners who are there already.
  figure.SetSiblingIndex(0);
  auto& miner = *figure.Get<MinerView>();
  miner.shaft = shaftData;
  miner.index = index;
  // The first miner alone gets the manager to greet. One who is added while the first is out waits
  // for his return; the waiting marks him as working, so the `RefreshManager` call in `InitMiners`
  // doesn't send him off early.
  if (miners.empty()) {
    miner.manager = manager;
  } else if (miners.front()->working) {
    miner.WaitMiner(*miners.front());
  }
  miners.emplace_back(miner);
}

void ShaftItemView::TakeOut() {
  if (!shaftData->collect().IsBiggerThanZero()) return;
  TiltBox(kTiltDegrees);
  spill->Play();
}

void ShaftItemView::TakeOutFinish() {
  TiltBox(0);
  spill->Stop();
}

void ShaftItemView::TiltBox(float degrees) {
  // A turn still under way is dropped first, or two tweens would pull the box to different angles.
  tween::Kill(*box);
  tween::Rotate(*box, degrees, kTiltSeconds);
}

void ShaftItemView::ShowEffect() { PlayAll(*effect); }

}  // namespace lw
