// Cards. The card in use gives one kind of worker its look and multiplies its output; spare copies of a card
// raise its level.
#pragma once

#include <array>

namespace lw {

enum class CardType { Elevator = 0, Miner = 1, Transporter = 2 };
enum class CardQuality { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// A row of the catalogue (level 0), or a card that the player owns.
class CardInfo {
 public:
  CardInfo() = default;
  CardInfo(int id, CardType cardType, CardQuality quality, int elevatorID)
      : _id(id), _quality(quality), _cardType(cardType), _elevatorID(elevatorID) {}

  void Clone(const CardInfo& other) { *this = other; }

  [[nodiscard]] int id() const { return _id; }
  [[nodiscard]] CardQuality quality() const { return _quality; }
  [[nodiscard]] CardType cardType() const { return _cardType; }
  [[nodiscard]] int elevatorID() const { return _elevatorID; }

  int level = 0;
  int cardCount = 0;  // Spare copies, not yet spent on levels.

 private:
  int _id = 0;
  CardQuality _quality{};
  CardType _cardType{};
  int _elevatorID = 0;
};

// What one card level means for each quality.
class CardLevelItem {
 public:
  // Common first.
  template <class T>
  using ByQuality = std::array<T, 4>;

  CardLevelItem(int level, ByQuality<float> income, ByQuality<int> cost)
      : _level(level), income_(income), cost_(cost) {}

  [[nodiscard]] int level() const { return _level; }
  [[nodiscard]] float income(CardQuality quality) const { return income_.at(Slot(quality)); }
  // Spare copies needed to leave this level; 0 at the top.
  [[nodiscard]] int cost(CardQuality quality) const { return cost_.at(Slot(quality)); }

 private:
  static std::size_t Slot(CardQuality quality) { return static_cast<std::size_t>(quality) - 1; }

  int _level;
  ByQuality<float> income_;
  ByQuality<int> cost_;
};

}  // namespace lw
