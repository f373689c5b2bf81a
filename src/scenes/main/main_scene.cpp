#include "scenes/main/main_scene.h"

#include "engine/render/camera.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/theme.h"
#include "scenes/mine/mine_scene.h"

#include "scenes/kit/place.h"

namespace lw {
namespace {

// It sees the canvas one to one, so that a ray through a tap meets what is drawn there.
void AddCamera(Object& root) {
  Object& camera = root.AddChild("camera");
  camera.SetPosition(Vec3(0, 0, -10));
  camera.Add<Camera>(kScreenSize.y / 2);
}

void AddWindows(MainScene& main) {
  AddOfflineDialog(main);
  AddSettingsDialog(main);

  // Upgrades and managers
  AddUpgradeDialog(main);
  AddManagersList(main);
  AddSellManagerDialog(main);
  AddUseBuffDialog(main);
  AddClearTimeDialog(main);
  AddMineOverview(main);

  // Boosts and shops
  AddShopDialog(main);
  AddBoostConfirmDialog(main);
  AddBoostsDialog(main);
  AddAdBoostDialog(main);
  AddDiamondStoreDialog(main);

  // Rewards
  AddWheelDialog(main);
  AddAchievementsDialog(main);
  AddTaskBar(main);
  AddTaskDialog(main);
  AddSignInDialog(main);

  // Map and research
  AddWorldMap(main);
  AddPrestigeDialog(main);
  AddResearchCenter(main);

  // Chests and cards
  AddCardsDialog(main);
  AddChestsDialog(main);
  AddChestInfoDialog(main);
  AddGainChestPopup(main);
}

}  // namespace

void BuildGame(Scene& scene, MineType mine) {
  Object& root = scene.AddRoot("Main");
  // The windows' layer has no name, because scripts know a window as "Main/upgradeDialog".
  MainScene main{root, root.Add<ViewManager>(), kit::Layer(root, "hud", theme::order::kHud),
                 kit::Layer(root, "", theme::order::kDialogs)};
  AddCamera(root);
  AddSounds(main);
  AddHud(main);
  AddWindows(main);
  AddFeedback(main);
  BuildMine(scene, main, mine);
  AddTutorial(main);
}

}  // namespace lw
