// Two endless animations that draw the eye to an icon for as long as it is enabled.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace lw::shelter {

class ShakeIcon : public Component {
 public:
  Handle<Object> mTrans;
  Ease curEase = Ease::Linear;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween shake_;
};

class HarvestEffect : public Component {
 public:
  Handle<Object> mTrans;
  Ease curEase = Ease::Linear;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween pulse_;
  Vec3 restScale_{1};
};

}  // namespace lw::shelter
