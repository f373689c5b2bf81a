// The manager of one station, those who could take over, and the hiring of new ones.
#pragma once

#include <memory>

#include "core/big_number.h"
#include "data/station_types.h"
#include "views/dialog_view.h"

namespace lw {

class Button;
class ManagerCellView;
class ManagerItem;
class ScrollArea;
class Text;

class ManagersListView : public DialogView {
 public:
  void HireManager();
  void HireManagerByAd();
  void Close() override;

  // After the manager of `cell` was assigned or unassigned.
  void RefreshView(Object& cell);
  void RemoveFromManagerList(Object& cell);
  [[nodiscard]] Object* GetFirstManagerCell() const;

  EManagerType managerType = EManagerType::Shaft;
  int index = 0;

  Handle<Text> title, costText;
  Handle<Object> assignedContent, unassignedContent;
  // Shown in place of the cards while there are none.
  Handle<Object> vacantHint, nobodyWaitingHint;
  Handle<ScrollArea> waitingList;
  Handle<Button> hireBtn;
  Template cellObject;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hire(bool isAd);
  ManagerCellView& AddCell(std::shared_ptr<ManagerItem> manager);
  void PutInPlace(ManagerCellView& cell);
  Routine ScrollToNewest();
  void RefreshHints();
  void RefreshCost();
  void RefreshBtnState();

  std::vector<Handle<ManagerCellView>> managerCells;
  BigNumber costCoin;
};

}  // namespace lw
