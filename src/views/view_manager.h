// Owns the windows and the top bar of the scene "Main": it opens dialogs on request, keeps the counters
// current, and shows toasts and currency flights.
#pragma once

#include <memory>
#include <string_view>

#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class BigNumber;
class BoostItem;
class ChestItem;
class ManagerItem;
class MoveManager;
class Text;
enum class CardType;
enum class ChestType;

enum class ShopType { Boost = 1, SkillPoint = 2, Chest = 3 };

class ViewManager : public ViewBase {
 public:
  // ---- Openers. An open window is left as it is, except that the first three take their new target.

  void OpenManagerList(EManagerType type, int index);
  void OpenUpgradeView(EManagerType type, int index);
  void OpenOfflineView();
  void OpenSellManagerWin(std::shared_ptr<ManagerItem> manager, Object& go);
  void OpenUseBuffView(std::shared_ptr<ManagerItem> manager);
  void OpenClearTimeView(std::shared_ptr<ManagerItem> manager);
  void OpenManagerOverview();
  void OpenShopView(ShopType shopType);
  void OpenBoostsView();
  void OpenConfirmWindow(const BoostItem& boostData);
  void OpenDiamondStore();
  void OpenADBoost();
  void OpenAchievement();
  void OpenTaskInfoView();
  void OpenDialView();
  void OpenSignView();
  void OpenWorldMap();
  void OpenResearchCenter();
  void OpenPrestigeWin();
  void OpenChestInfo(const ChestItem& chestItem);
  void OpenGainChestWin(ChestType chestType, int count);
  void OpenChestsView();
  void OpenCardsListView(CardType index);
  void OpenSettingView();

  // Drops the mine's offline seconds along with the dialog.
  void CloseOfflineView();
  void CloseWins();

  // ---- News for open windows

  void RefreshManagerList(EManagerType type, Object& go, int index);
  void RemoveFromManagerList(EManagerType type, Object& go);
  void RefreshAchievementCell();

  // ---- The tutorial's targets; null while their window is closed

  Object* GetManagerCell() const;
  Object* GetFirstBoostCell() const;
  Object* GetFirstBoostItem() const;

  // ---- Feedback

  void ShowPrompt(std::string_view msg);
  void ShowGoldEffect();
  void ShowDiamondEffect();

  void MoveToTop();
  void MoveToBottom();

  // ---- The top bar

  void RefreshGameCoin();
  void RefreshGameMoney();
  void RefreshIdleCoin();
  void RefreshChestPoint();
  // The coins that a mine earns each second by itself.
  static BigNumber IdleIncome(MineType mine);

  Handle<Object> managersList, upgradeDialog, sellManagerWin, useBuff, clearTime, mineOverview;
  Handle<Object> shopView, boostsView, confirmWin, diamondStore, AdBoost;
  Handle<Object> achievement, taskInfo, dial, sign;
  Handle<Object> worldMap, research, prestigeWin;
  Handle<Object> chestInfo, chests, cardsList, gainChest;
  Handle<Object> offlineView, settingView;

  Template promptTemplate;
  Handle<Object> promptContent;
  Handle<MoveManager> goldEffect, diamondEffect;
  Handle<Text> gameCoinValue, gameMoneyValue, idleValue;
  Handle<Object> achievementEffect, chestPoint, signBtn;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  void OnFrame() override;
};

}  // namespace lw
