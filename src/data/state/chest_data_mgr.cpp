/*
 * Chests are held as counts per type, and opening one turns it into card copies. The first copy of
 * a card unlocks it, and further copies are spent on levels as soon as they cover the cost. Chests
 * come from the timer, from purchases within the ledger's limits and from other keepers through
 * GainChests. Changes are stored first and announced afterwards, except that a draw is announced
 * before its cards are counted in.
 */
#include "data/state/chest_data_mgr.h"

#include <set>
#include <utility>

#include "core/user_default.h"
#include "data/config/l_chest_manager.h"
#include "data/map_lookup.h"
#include "data/saturating.h"
#include "data/state/save_string.h"

namespace lw {
namespace {

constexpr int kSecondsPerFreeChest = 180;
constexpr std::pair<CardType, int> kStarterCards[] = {
    {CardType::Elevator, 1000}, {CardType::Miner, 1100}, {CardType::Transporter, 1200}};

// Spends spare copies on levels for as long as they suffice.
void LevelUp(CardInfo& card) {
  while (true) {
    const int cost = LChestManager::GetLevelUpCost(card.level, card.quality());
    // A cost of zero or less ends the climb, and without that test a zero cost would loop for
    // ever. If levels 1 and 2 cost 2 and 4 copies, a level 1 card with 7 spares pays 2, then 4,
    // and stops at level 3 with 1 left.
    if (cost <= 0 || card.cardCount < cost) return;
    card.cardCount -= cost;
    ++card.level;
  }
}

const CardInfo& ReadCard(SaveRecord& record) {
  const CardInfo* card = LChestManager::GetCardInfo(record.Int());
  record.Require(card != nullptr, "there is no such card");
  return *card;
}

}  // namespace

ChestDataMgr::ChestDataMgr() : purchases_(GameSaveKey::_PLAYER_CHEST_BUY_KEY, "Chest") {}

void ChestDataMgr::UpdateSec() {
  // The 180th call grants the chest. The counter is not saved, so a new start begins the wait
  // again.
  if (++second < kSecondsPerFreeChest) return;
  second = 0;
  // The count change is announced even during the tutorial; the extra event below waits until it
  // is over.
  GainChests(ChestType::Free, 1);
  const bool tutorialOver = UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_GUIDE);
  if (tutorialOver) OnGainChest(ChestType::Free, 1);
}

int ChestDataMgr::GetOwnCount(ChestType type) const { return ValueOrDefault(_chestInfos, type); }

void ChestDataMgr::AddChests(ChestType type, int count) {
  // A type whose count falls to zero leaves the map, so chestInfos lists held types alone. No
  // event is raised here, which lets loading use this method quietly.
  if (const int held = SaturatingAdd(GetOwnCount(type), count); held > 0) {
    _chestInfos[type] = held;
  } else {
    _chestInfos.erase(type);
  }
}

void ChestDataMgr::GainChests(ChestType type, int count) {
  AddChests(type, count);
  OnChestCountChange();
}

void ChestDataMgr::OpenChest(ChestType type) {
  if (GetOwnCount(type) == 0) return;
  // The chest is taken before the draw is announced, so listeners already see the lower count.
  AddChests(type, -1);
  const CardDraw draw = LChestManager::RandomCard(type);
  // At this point the owned cards are still those from before the draw, so a listener can tell
  // which drawn cards are new.
  OnOpenChest(type, draw);
  for (const DrawnCard& drawn : draw) AddCopies(drawn);
  OnOpenChest2();
  OnChestCountChange();
}

void ChestDataMgr::AddCopies(const DrawnCard& drawn) {
  if (const auto owned = ValueOrDefault(_cardOwnInfos, drawn.id)) {
    owned->cardCount = SaturatingAdd(owned->cardCount, drawn.copies);
    LevelUp(*owned);
  } else if (const CardInfo* row = LChestManager::GetCardInfo(drawn.id)) {
    // Five copies of a new card give level 1 and 4 spares, which Own may spend on levels at once.
    Own(*row, 1, drawn.copies - 1);  // One copy unlocks the card.
  }
}

// Takes the card by value, so the table row keeps its own level and count. An id already owned
// would not be replaced by emplace, so callers check for it first.
void ChestDataMgr::Own(CardInfo card, int level, int spares) {
  card.level = level;
  card.cardCount = spares;
  LevelUp(card);
  _cardOwnInfos.emplace(card.id(), std::make_shared<CardInfo>(card));
}

bool ChestDataMgr::IsCanBuyCountEnough(int index) const {
  const ChestItem* offer = LChestManager::GetChestItemByID(index);
  return offer && purchases_.Allows(index, offer->purchaseLimit());
}

bool ChestDataMgr::BuyChestItem(int index) {
  const ChestItem* offer = LChestManager::GetChestItemByID(index);
  if (!offer || !purchases_.TryCount(index, offer->purchaseLimit())) return false;
  AddChests(offer->chestType(), 1);
  // Offers without a limit raise the count change alone.
  if (offer->limit() != LimitType::None) OnBuyChest(index);
  OnChestCountChange();
  return true;
}

std::shared_ptr<CardInfo> ChestDataMgr::GetCardInfoByID(int cardID) const {
  if (auto owned = ValueOrDefault(_cardOwnInfos, cardID)) return owned;
  const CardInfo* row = LChestManager::GetCardInfo(cardID);
  return row ? std::make_shared<CardInfo>(*row) : nullptr;
}

int ChestDataMgr::GetUsingCardID(CardType type) const { return ValueOrDefault(_cardUsingInfos, type); }

void ChestDataMgr::UseCard(CardType type, int cardID) {
  // Stored before the event, so a listener that asks for the card in use gets the new one.
  _cardUsingInfos[type] = cardID;
  OnUseCard(type, cardID);
}

float ChestDataMgr::GetBuff(CardType type) const {
  // A card in use that is not owned counts with the level in its table row. Without any card the
  // factor is 1.
  const auto card = GetCardInfoByID(GetUsingCardID(type));
  return card ? LChestManager::GetAddition(card->level, card->quality()) : 1;
}

void ChestDataMgr::LoadDataMgr() {
  purchases_.Load();
  LoadChests();
  LoadCards();
  LoadCardsInUse();
}

void ChestDataMgr::LoadChests() {
  _chestInfos.clear();
  ReadRecords(GameSaveKey::_PLAYER_CHESTS_KEY, 2, [this](SaveRecord& record) {
    const ChestType type = record.Enum(ChestType::Free, ChestType::ADChest);
    const int count = record.Int(0);
    record.Require(!_chestInfos.contains(type), "the type comes twice");
    AddChests(type, count);
  });
}

void ChestDataMgr::LoadCards() {
  _cardOwnInfos.clear();
  if (UserDefault::getInstance().getStringForKey(GameSaveKey::_PLAYER_CARDS_KEY).empty()) {
    // One copy each gives the starter cards level 1 and no spares.
    for (const auto& [kind, id] : kStarterCards) AddCopies({id, 1});
    return;
  }
  ReadRecords(GameSaveKey::_PLAYER_CARDS_KEY, 3, [this](SaveRecord& record) {
    const CardInfo& card = ReadCard(record);
    const int level = record.Int(1);
    const int spares = record.Int(0);
    record.Require(LChestManager::HasCardLevel(level), "the card has no such level");
    record.Require(!_cardOwnInfos.contains(card.id()), "the card comes twice");
    // Own levels the card up again, so saved spares that cover the next cost are spent on loading.
    Own(card, level, spares);
  });
}

// Workers take their look from the card in use, so a kind without a sound record keeps its starter card.
void ChestDataMgr::LoadCardsInUse() {
  _cardUsingInfos = {std::begin(kStarterCards), std::end(kStarterCards)};
  // The map already holds the starter cards, so it cannot show whether the save has named a kind
  // before.
  std::set<CardType> read;
  ReadRecords(GameSaveKey::_PLAYER_CARDS_USING_KEY, 2, [&](SaveRecord& record) {
    const CardType kind = record.Enum(CardType::Elevator, CardType::Transporter);
    const CardInfo& card = ReadCard(record);
    record.Require(card.cardType() == kind, "the card is for another kind of worker");
    record.Require(read.insert(kind).second, "the kind comes twice");
    _cardUsingInfos[kind] = card.id();
  });
}

void ChestDataMgr::SaveDataMgr() {
  purchases_.Save();
  StorePairs(_chestInfos, GameSaveKey::_PLAYER_CHESTS_KEY);
  SaveWriter cards;
  for (const auto& [id, card] : _cardOwnInfos) cards.Add(id, card->level, card->cardCount);
  cards.Store(GameSaveKey::_PLAYER_CARDS_KEY);
  StorePairs(_cardUsingInfos, GameSaveKey::_PLAYER_CARDS_USING_KEY);
}

}  // namespace lw
