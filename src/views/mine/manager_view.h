// A station's place for a manager: an invitation to hire one, or the figure with its skill's button and
// countdown.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/station_types.h"
#include "engine/render/sprite.h"
#include "views/view_base.h"

namespace lw {

class Image;
class ManagerItem;
class Skeleton;
class Text;

class ManagerView : public ViewBase {
 public:
  // Reads anew who runs the station of `type` and `index`.
  void RefreshManager();
  // Waves once.
  void SetAnimation();

  void Click();
  void BuffClick();
  void ADClick();

  void OnStatusChanged();
  // Empty when no manager's picture has that name.
  [[nodiscard]] Sprite GetSpriteByName(std::string_view name) const;

  EManagerType type = EManagerType::Shaft;
  int index = 0;
  std::shared_ptr<ManagerItem> managerInfo;

  Handle<Object> buffBtn, adBtn, effect;
  Handle<Image> buffImg, idleImage;
  Handle<Text> coolText;
  Handle<Skeleton> skeleton;

 protected:
  void OnFirstUpdate() override;
  void OnDisable() override { statusSubscription_.Reset(); }

 private:
  void OnFrame() override;
  void InitView();
  void ShowCountdown();

  std::vector<Sprite> sprites;
  Subscription statusSubscription_;
  int shownSeconds_ = 0;
};

}  // namespace lw
