// Chests: how the shop offers them, what each type may hold, and what one turned out to hold.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/config/card_info.h"
#include "data/config/limit_type.h"

namespace lw {

enum class ChestType { Free = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, ADChest = 5 };

// An offer of the shop.
class ChestItem {
 public:
  ChestItem(int index, int price, ChestType chestType, LimitType limit, int limitTimes)
      : _index(index), _chestType(chestType), _price(price), _limit(limit), _limitTimes(limitTimes) {}

  [[nodiscard]] int index() const { return _index; }
  [[nodiscard]] ChestType chestType() const { return _chestType; }
  // Diamonds.
  [[nodiscard]] int price() const { return _price; }
  [[nodiscard]] LimitType limit() const { return _limit; }
  [[nodiscard]] int limitTimes() const { return _limitTimes; }
  [[nodiscard]] PurchaseLimit purchaseLimit() const { return {_limit, _limitTimes}; }

 private:
  int _index;
  ChestType _chestType;
  int _price;
  LimitType _limit;
  int _limitTimes;
};

// The chance, out of 1, that a chest holds a card of some quality, and its copies if it does.
struct CardOdds {
  float chance = 0;
  int copies = 0;
};

// The contents of a type of chest.
class ChestInfo {
 public:
  ChestInfo(ChestType chestType, int cards, int character, std::map<CardQuality, CardOdds> probability)
      : _chestType(chestType), _cards(cards), _character(character), _probability(std::move(probability)) {}

  [[nodiscard]] ChestType chestInfo() const { return _chestType; }
  // Copies in all.
  [[nodiscard]] int cards() const { return _cards; }
  // Different cards among them.
  [[nodiscard]] int character() const { return _character; }
  // For the qualities above Common; one without an entry is never drawn.
  [[nodiscard]] const std::map<CardQuality, CardOdds>& probability() const { return _probability; }

 private:
  ChestType _chestType;
  int _cards;
  int _character;
  std::map<CardQuality, CardOdds> _probability;
};

struct DrawnCard {
  int id = 0;
  int copies = 0;

  bool operator==(const DrawnCard&) const = default;
};

// The cards of an opened chest in the order drawn, none of them twice.
using CardDraw = std::vector<DrawnCard>;

}  // namespace lw
