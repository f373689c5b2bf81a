/*
 * Keeps four tables of chests and cards and draws the contents of an opened chest from them.
 * Loading resets the shared record and parses the tables into it; lookups then return pointers
 * into that record. A draw starts from the chest's row, rolls once for each better quality listed
 * there, and takes one unused card for a hit. What remains of the chest's copies and card kinds is
 * then split among Common cards.
 */
#include "data/config/l_chest_manager.h"

#include <algorithm>
#include <utility>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/platform/random.h"
#include "engine/run_state.h"

namespace lw {
namespace {

constexpr int kPercent = 100;
constexpr int kUsualLeastShare = 2;

struct ChestTables {
  std::vector<ChestItem> _chestItems;
  std::map<int, CardLevelItem> _cardLevelInfos;
  std::map<ChestType, ChestInfo> _chestInfos;
  std::map<int, CardInfo> _cardInfos;
};

ChestTables& Tables() { return RunState<ChestTables>(); }

ChestType ReadChestType(const CSVDataObject& row) {
  return row.Enum("Quality", ChestType::Free, ChestType::ADChest);
}

std::map<CardQuality, CardOdds> ReadOdds(const CSVDataObject& row) {
  static constexpr std::pair<CardQuality, std::string_view> kColumns[] = {
      {CardQuality::Rare, "Rare"}, {CardQuality::Epic, "Epic"}, {CardQuality::Legendary, "Legendary"}};
  std::map<CardQuality, CardOdds> odds;
  for (const auto& [quality, column] : kColumns) {
    const CompoundCell cell(row, column);
    // A quality whose cell fails this test stays out of the map, so a draw makes no roll for it.
    // The first part is the chance and the second the number of copies.
    if (cell.HasParts(2)) odds[quality] = {cell.Float(0), cell.Int(1)};
  }
  return odds;
}

// Only whole percents of a chance count.
bool Hits(const CardOdds& odds) {
  // A chance of 0.259 becomes 25, so rolls of 0 to 24 hit; 0.009 becomes 0 and cannot hit. The
  // clamp turns 1.5 into 100, which every roll meets.
  return RandomInt(0, kPercent) < static_cast<int>(std::clamp(odds.chance, 0.0F, 1.0F) * kPercent);
}

// Removes one of the cards, and returns its id.
int TakeAny(std::vector<const CardInfo*>& cards) {
  // The list must not be empty, because the random position is dereferenced at once. The id is
  // read before the erase, which invalidates the iterator.
  const auto taken = cards.begin() + RandomInt(0, static_cast<int>(cards.size()));
  const int id = (*taken)->id();
  cards.erase(taken);
  return id;
}

// Shares `copies` among `kinds` Common cards: fewer, if there are not that many cards or copies.
void DrawCommons(CardDraw& draw, int kinds, int copies) {
  auto candidates = LChestManager::GetCardInfosByQuality(CardQuality::Common, draw);
  // A zero or negative count of kinds or copies skips the loop, so callers may pass the result of
  // a subtraction unchecked. At each turn there is at least one copy for every card still to be
  // drawn.
  for (int left = std::min({kinds, copies, static_cast<int>(candidates.size())}); left > 0; --left) {
    const int id = TakeAny(candidates);
    const int mostToSpare = copies - (left - 1);
    // The cap holds back one copy for each later card: with 10 copies and 3 cards left, this card
    // gets at most 10 - 2 = 8, though the random range up to half of 10 binds sooner here. The
    // last card takes whatever is left, so the shares add up to exactly the copies passed in.
    const int share = left == 1 ? copies : std::min(RandomInt(kUsualLeastShare, copies / 2), mostToSpare);
    draw.push_back({id, share});
    copies -= share;
  }
}

}  // namespace

void LChestManager::LoadDataMgr() {
  // Rows of an earlier load have to go first, since their keys would make the same rows count as
  // duplicates.
  Tables() = {};
  ReadTable("ChestShop", ParseChestShopFile, {" ParseChestShopFile "});
  ReadTable("ChestInfo", ParseChestInfoFile, {" ParseChestInfoFile "});
  ReadTable("CardLvData", ParseCardLvFile, {" ParseCardLvFile "});
  ReadRequiredTable("CardIntro", ParseCardInfoFile, {" ParseCardInfoFile "});
}

void LChestManager::ParseChestShopFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int index = row.Int("Id");
    RequireNewKey(!GetChestItemByID(index), row, "Id");
    const PurchaseLimit limit = ReadPurchaseLimit(row);
    Tables()._chestItems.emplace_back(index, row.Int("DiamonCost"), ReadChestType(row), limit.type,
                                      limit.times);
  }
}

void LChestManager::ParseChestInfoFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const ChestInfo info(ReadChestType(row), row.Int("Cards"), row.Int("Character"), ReadOdds(row));
    // On a repeated quality emplace leaves the first row in place and yields false, which is what
    // the new-key test receives. The two parsers below rely on the same result.
    RequireNewKey(Tables()._chestInfos.emplace(info.chestInfo(), info).second, row, "Quality");
  }
}

void LChestManager::ParseCardLvFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const CardLevelItem item(
        row.Int("Level"), {row.Float("Common"), row.Float("Rare"), row.Float("Epic"), row.Float("Legendary")},
        {row.Int("CommonUp"), row.Int("RareUp"), row.Int("EpicUp"), row.Int("LegendaryUp")});
    RequireNewKey(Tables()._cardLevelInfos.emplace(item.level(), item).second, row, "Level");
  }
}

void LChestManager::ParseCardInfoFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const CardInfo card(row.Int("ID"), row.Enum("CardType", CardType::Elevator, CardType::Transporter),
                        row.Enum("Quality", CardQuality::Common, CardQuality::Legendary),
                        row.Int("ElevatorID"));
    RequireNewKey(Tables()._cardInfos.emplace(card.id(), card).second, row, "ID");
  }
}

std::span<const ChestItem> LChestManager::GetChestEnumerator() { return Tables()._chestItems; }

const ChestItem* LChestManager::GetChestItemByID(int index) {
  for (const ChestItem& offer : Tables()._chestItems) {
    // The pointer leads into a vector, so it holds until the next load or parsed shop row.
    // Pointers to cards lead into a map and survive further insertions, but not a reload.
    if (offer.index() == index) return &offer;
  }
  return nullptr;
}

const ChestInfo* LChestManager::GetChestInfo(ChestType type) { return FindValue(Tables()._chestInfos, type); }

const CardInfo* LChestManager::GetCardInfo(int id) { return FindValue(Tables()._cardInfos, id); }

const std::map<int, CardInfo>& LChestManager::cardInfos() { return Tables()._cardInfos; }

std::vector<const CardInfo*> LChestManager::GetCardInfosByQuality(CardQuality quality,
                                                                  const CardDraw& ignore) {
  std::vector<const CardInfo*> cards;
  for (const auto& [id, card] : cardInfos()) {
    // Matches by card id alone, whatever number of copies was drawn.
    const bool ignored = std::ranges::find(ignore, id, &DrawnCard::id) != ignore.end();
    if (card.quality() == quality && !ignored) cards.push_back(&card);
  }
  return cards;
}

bool LChestManager::HasCardLevel(int level) { return Tables()._cardLevelInfos.contains(level); }

int LChestManager::GetLevelUpCost(int level, CardQuality quality) {
  const CardLevelItem* row = FindValue(Tables()._cardLevelInfos, level);
  return row ? row->cost(quality) : 0;
}

float LChestManager::GetAddition(int level, CardQuality quality) {
  const CardLevelItem* row = FindValue(Tables()._cardLevelInfos, level);
  return row ? row->income(quality) : 1;
}

CardDraw LChestManager::RandomCard(ChestType chestType) {
  CardDraw draw;
  const ChestInfo* chest = GetChestInfo(chestType);
  if (!chest) return draw;

  int copiesLeft = chest->cards();
  for (const auto& [quality, odds] : chest->probability()) {
    // The roll comes first, so a random number is used up even when the row grants no copies. Such
    // a row adds no card and takes nothing from the remaining copies.
    if (!Hits(odds) || odds.copies < 1) continue;
    auto candidates = GetCardInfosByQuality(quality, draw);
    if (candidates.empty()) continue;
    draw.push_back({TakeAny(candidates), odds.copies});
    copiesLeft -= odds.copies;
  }
  // With 20 copies and 4 kinds, a Rare hit of 3 copies and an Epic hit of 1 leave 2 kinds and 16
  // copies for Common cards. If the hits use up all kinds or copies, no Common card is added.
  DrawCommons(draw, chest->character() - static_cast<int>(draw.size()), copiesLeft);
  return draw;
}

}  // namespace lw
