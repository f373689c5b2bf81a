// Tells what a chest of the shop holds, and sells it.
#pragma once

#include <map>
#include <optional>

#include "data/config/chest_info.h"
#include "views/dialog_view.h"

namespace lw {

class Image;
class Text;

class ChestInfoView : public DialogView {
 public:
  struct OddsRow {
    Handle<Object> row;
    Handle<Text> copies, chance;
  };

  // The dialog stays open, for another.
  void Buy();

  std::optional<ChestItem> chestItem;

  Handle<Image> chestImg, chestTitle;
  Handle<Text> value, nameText, contentsText, heldText;
  std::map<CardQuality, OddsRow> odds;

 protected:
  void OnEnable() override;

 private:
  void ShowContents(const ChestInfo& contents);
  void ShowHeld();
};

}  // namespace lw
