// The carousel of held chests, a page for each type, and the deal of the cards that come out of one. The
// model takes the chest and grants its cards in a single step, so cutting any of this short loses nothing.
#pragma once

#include <map>
#include <vector>

#include "data/config/chest_info.h"
#include "views/dialog_view.h"

namespace lw {

class CardItemView3;
class ChestItemView;

class ChestView : public DialogView {
 public:
  static constexpr float kPageWidth = 440;

  void Previous() { Turn(-1); }
  void Next() { Turn(1); }
  void Close() override;
  // A tap on the deal layer hurries the deal, or ends it once every card is out.
  void Click();
  void OpenChest(ChestType type, const CardDraw& draw);
  void RefreshCount(ChestType type);

  Template chestItem, cardItem;
  Handle<Object> content, cardContent, nextBtn, preBtn;
  // The title and the buttons, which give way to the deal; and the words that invite the tap that ends it.
  Handle<Object> controls, finishHint;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddMissingPages();
  void ChestsChanged();
  void PlacePages();
  void Turn(int pages);
  void SlideToCurrent();
  void ShowDeal(bool shown);
  void ClearCards();
  Routine Deal();
  [[nodiscard]] int PageCount() const { return static_cast<int>(items.size()); }
  [[nodiscard]] float CurrentOffset() const { return kPageWidth * static_cast<float>(1 - curIndex); }

  int curIndex = 1;
  std::map<ChestType, Handle<ChestItemView>> items;
  std::vector<Handle<CardItemView3>> cardItems;  // In the order drawn.
  bool actionFinish = false;
  float speed = 1;  // A factor on every duration of the deal.
  ChestType _chestType = ChestType::Common;
};

}  // namespace lw
