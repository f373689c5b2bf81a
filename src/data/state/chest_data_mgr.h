// The player's unopened chests, the cards that came out of them, and the card in use for each kind of worker.
#pragma once

#include <map>
#include <memory>

#include "data/config/card_info.h"
#include "data/config/chest_info.h"
#include "data/state/data_interface.h"
#include "data/state/purchase_ledger.h"
#include "engine/scene/event.h"

namespace lw {

class ChestDataMgr : public DataInterface {
 public:
  ChestDataMgr();

  void LoadDataMgr() override;
  void SaveDataMgr() override;
  // Grants a free chest for every three minutes of play.
  void UpdateSec();

  // The types of which at least one chest is held.
  [[nodiscard]] const std::map<ChestType, int>& chestInfos() const { return _chestInfos; }
  [[nodiscard]] int GetOwnCount(ChestType type) const;
  void GainChests(ChestType type, int count);
  // Does nothing when no such chest is held.
  void OpenChest(ChestType type);

  [[nodiscard]] bool IsCanBuyCountEnough(int index) const;
  // Adds the offer's chest, unless its limit forbids it. The caller takes the price afterwards.
  [[nodiscard]] bool BuyChestItem(int index);
  // Purchases counted against a limit by day, and against a limit for ever.
  [[nodiscard]] int GetBuyCount(int index) const { return purchases_.DailyCount(index); }
  [[nodiscard]] int GetLifetimeBuyCount(int index) const { return purchases_.LifetimeCount(index); }

  [[nodiscard]] const std::map<int, std::shared_ptr<CardInfo>>& cardOwnInfos() const { return _cardOwnInfos; }
  // The owned record itself; for a card not owned, a copy of its catalogue row; null for an unknown id.
  [[nodiscard]] std::shared_ptr<CardInfo> GetCardInfoByID(int cardID) const;
  [[nodiscard]] int GetUsingCardID(CardType type) const;
  void UseCard(CardType type, int cardID);
  // The factor that the card in use puts on the output of its kind of worker.
  [[nodiscard]] float GetBuff(CardType type) const;

  Event<int> buyChest;                                 // A limited offer was bought; with its index.
  Event<ChestType, const CardDraw&> openChestHandler;  // Before the drawn cards are counted in.
  Event<> openChestRefresh;                            // After they are.
  Event<CardType, int> useCardHandler;
  Event<ChestType, int> gainChestRefresh;  // The timed free chest arrived, and the tutorial is over.
  Event<> chestCountChange;

 private:
  void OnBuyChest(int index) { buyChest(index); }
  void OnOpenChest(ChestType type, const CardDraw& draw) { openChestHandler(type, draw); }
  void OnOpenChest2() { openChestRefresh(); }
  void OnUseCard(CardType type, int cardID) { useCardHandler(type, cardID); }
  void OnGainChest(ChestType type, int count) { gainChestRefresh(type, count); }
  void OnChestCountChange() { chestCountChange(); }

  void AddChests(ChestType type, int count);
  void AddCopies(const DrawnCard& drawn);
  void Own(CardInfo card, int level, int spares);
  void LoadChests();
  void LoadCards();
  void LoadCardsInUse();

  PurchaseLedger purchases_;
  std::map<ChestType, int> _chestInfos;
  std::map<int, std::shared_ptr<CardInfo>> _cardOwnInfos;
  std::map<CardType, int> _cardUsingInfos;
  int second = 0;  // Since the last free chest, or the start.
};

}  // namespace lw
