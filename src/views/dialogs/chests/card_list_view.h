// The card collection: a tab for each kind of worker, a grid of its cards, and one of them shown large.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "data/config/card_info.h"
#include "views/dialog_view.h"

namespace lw {

class CardItemView;
class CarditemView2;
class Toggle;

class CardListView : public DialogView {
 public:
  static constexpr int kTabs = 3;

  void ToggleClick(bool on, int index);
  void RefreshChestBtn();
  void RefreshView();
  // A tap on the selected card unselects it.
  void Selected(int id);
  void Unselected();
  void UseCardCallBack(CardType type, int id);
  void OpenShop();
  void OpenChests();

  CardType showType = CardType::Miner;

  Template cardItem;
  Handle<Object> content, chestBtn;
  Handle<CarditemView2> itemBig;
  // By `CardType`.
  std::array<Handle<Toggle>, kTabs> toggles;
  std::array<Handle<Object>, kTabs> images;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kNoCard = -1;

  void InitCards();
  void AddTile(std::shared_ptr<const CardInfo> card);
  Routine LayOutOnce();
  [[nodiscard]] Handle<CardItemView> TileOf(int id) const;

  std::map<int, Handle<CardItemView>> items;
  int curIndex = kNoCard;  // The id of the selected card.
  int curUsing = kNoCard;
};

}  // namespace lw
