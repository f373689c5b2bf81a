// The boost panel: the boosts that run, and those that the player owns and can start.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "views/dialog_view.h"

namespace lw {

class BoostItem;
class BoostItemView;

class BoostsView : public DialogView {
 public:
  static constexpr float kPageWidth = 516;
  // What lies above the owned rows: the running boosts and both headings.
  static constexpr float kHeadHeight = 380;

  // Opens the shop over the panel.
  void Open();
  void Close() override;
  Object* GetFirstItem() const;

  void BuyABoost(const std::shared_ptr<BoostItem>& boost);
  // The ad boost comes without a record, and gets no row.
  void UsingBoost(const std::shared_ptr<BoostItem>& boost);

  Template item, usingItem;
  Handle<Object> content, usingContent, scrollContet;
  Handle<Object> noneOwned, noneRunning;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Forget(int boostID);
  void RowsChanged();
  Routine FitHeight();

  std::map<int, Handle<BoostItemView>> items;
  std::vector<Handle<Object>> usingItems;
  Handle<Object> firstItem;
};

}  // namespace lw
