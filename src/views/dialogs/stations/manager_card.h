// The face, name, rank and skill icon of a manager: what every view that shows one has in common.
#pragma once

#include "engine/scene/handle.h"

namespace lw {

class Image;
class ManagerItem;
class Text;

struct ManagerCard {
  void DrawCard(const ManagerItem& manager) const;

  // The plate behind the portrait has the colour of the rank.
  Handle<Image> plate, head, icon;
  Handle<Text> name, title;
};

}  // namespace lw
