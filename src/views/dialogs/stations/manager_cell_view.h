// One manager in a station's list, with the buttons that assign, unassign and sell.
#pragma once

#include <memory>

#include "views/dialogs/stations/manager_card.h"
#include "views/view_base.h"

namespace lw {

class Button;

class ManagerCellView : public ViewBase, public ManagerCard {
 public:
  void AssignClick();
  void SellClick();
  void RefreshBtnText();
  [[nodiscard]] bool IsAssigned() const;

  std::shared_ptr<ManagerItem> managerInfo;
  // The station whose list this is.
  int index = 0;

  Handle<Text> effect, duration, btnText;
  Handle<Button> sellBtn, assignBtn;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
