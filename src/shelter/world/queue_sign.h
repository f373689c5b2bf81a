// Asks the player to give the survivors at the door some work.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lw::shelter {

// Keeps one sign above the first of the queue, which may reach beyond the screen.
class QueueSign : public Component {
 public:
  // Adds the sign to a survivor's object and returns it.
  using Builder = std::function<Object&(Object& survivor, int waiting)>;

  explicit QueueSign(Builder build) : build_(std::move(build)) {}

 private:
  void OnLateFrame() override;

  Builder build_;
  Handle<Object> sign_;
  int shownWaiting_ = 0;
};

}  // namespace lw::shelter
