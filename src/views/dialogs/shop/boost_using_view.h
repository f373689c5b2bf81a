// The countdown of a running boost. It goes away when the boost has run out.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace lw {

class BoostItem;
class Image;
class Text;

class BoostUsingView : public Component {
 public:
  std::shared_ptr<BoostItem> boostData;

  Handle<Text> duration;
  Handle<Image> icon;

 protected:
  void OnFirstUpdate() override;

 private:
  void OnFrame() override { CountDown(); }
  void CountDown();

  std::optional<int> shownSeconds_;
};

}  // namespace lw
