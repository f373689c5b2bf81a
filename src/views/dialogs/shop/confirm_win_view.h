// Asks before a boost is bought for diamonds. It stays open after a purchase, for buying more.
#pragma once

#include <optional>

#include "data/config/boost_item.h"
#include "views/dialog_view.h"

namespace lw {

class Image;
class Text;

class ConfirmWinView : public DialogView {
 public:
  void Yes();
  void Close() override;

  std::optional<BoostItem> boostData;

  Handle<Text> infoText, valueText;
  Handle<Image> icon;

 protected:
  void OnEnable() override;
};

}  // namespace lw
