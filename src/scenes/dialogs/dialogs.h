// The builders of the windows of the scene "Main". Each makes its window and hands it to the `ViewManager`.
#pragma once

#include "scenes/main/main_scene.h"

namespace lw {

void AddOfflineDialog(MainScene& main);
void AddSettingsDialog(MainScene& main);

// Upgrades and managers
void AddUpgradeDialog(MainScene& main);
void AddManagersList(MainScene& main);
void AddSellManagerDialog(MainScene& main);
void AddUseBuffDialog(MainScene& main);
void AddClearTimeDialog(MainScene& main);
void AddMineOverview(MainScene& main);

// Boosts and shops
void AddShopDialog(MainScene& main);
void AddBoostConfirmDialog(MainScene& main);
void AddBoostsDialog(MainScene& main);
void AddAdBoostDialog(MainScene& main);
void AddDiamondStoreDialog(MainScene& main);

// Rewards
void AddWheelDialog(MainScene& main);
void AddAchievementsDialog(MainScene& main);
void AddTaskBar(MainScene& main);
void AddTaskDialog(MainScene& main);
void AddSignInDialog(MainScene& main);

// Map and research
void AddWorldMap(MainScene& main);
void AddPrestigeDialog(MainScene& main);
void AddResearchCenter(MainScene& main);

// Chests and cards
void AddCardsDialog(MainScene& main);
void AddChestsDialog(MainScene& main);
void AddChestInfoDialog(MainScene& main);
void AddGainChestPopup(MainScene& main);

}  // namespace lw
