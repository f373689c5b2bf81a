// A debugging aid for a button. No scene places it.
#pragma once

#include "engine/scene/component.h"

namespace lw {

class AddCoin : public Component {
 public:
  // Grants enough coins for anything.
  void AddGameCoin();
};

}  // namespace lw
