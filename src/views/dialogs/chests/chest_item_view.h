// A page of the chest carousel: one type of chest, which rattles when tapped and then springs open.
#pragma once

#include <array>

#include "data/config/chest_info.h"
#include "views/view_base.h"

namespace lw {

class CanvasGroup;
class Image;
class Text;

class ChestItemView : public ViewBase {
 public:
  enum class Role { Current, Beside, Hidden };

  // Only the current page can be opened; one that is turned away in mid-rattle keeps its chest.
  void SetRole(Role role);
  void ShowCount();
  // The count, and the closed face.
  void RefreshCount();
  void Open();
  // The end of the rattle, and the moment at which the chest is spent.
  void ActionFinish();

  ChestType chestType = ChestType::Common;

  Handle<Image> chestImg, chestTitleImg, openImg;
  Handle<Text> valueText, nameText;
  // For plain, fine and legendary chests.
  std::array<Handle<Object>, 3> effects;
  // The chest with its effects, which rises to make room for the cards.
  Handle<Object> stand;
  // All that shows only while the chest is closed, and the particles of its opening.
  Handle<Object> closedFace, burst;
  Handle<CanvasGroup> group;

 protected:
  void OnFirstUpdate() override;
  void OnDisable() override { StopRattling(); }

 private:
  void StopRattling();
  void ShowOpen(bool open);
};

}  // namespace lw
