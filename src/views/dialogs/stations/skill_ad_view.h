// The base of the two windows that do something for a manager's skill in return for an ad.
#pragma once

#include <memory>
#include <string_view>

#include "views/dialog_view.h"
#include "views/dialogs/stations/manager_card.h"

namespace lw {

enum class AdFinishState;

class SkillAdView : public DialogView, public ManagerCard {
 public:
  void WatchAD();
  void Close() override;

  std::shared_ptr<ManagerItem> manager;

 protected:
  explicit SkillAdView(std::string_view placement) : placement_(placement) {}
  virtual void Grant() = 0;

 private:
  void OnAdFinished(AdFinishState state);

  std::string_view placement_;
};

}  // namespace lw
