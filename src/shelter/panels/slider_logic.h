// A bar that glides to each new value. It drives the image on its object through a material of its own.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lw {
class Material;
}

namespace lw::shelter {

class SliderLogic : public Component {
 public:
  std::shared_ptr<Material> curMat;
  float preValue = 0;
  float curValue = 0;      // Where the last glide ended.
  float processValue = 0;  // What is shown.
  bool needProcess = false;

  // Up to 1.
  void SetValue(float _value);

 protected:
  void OnCreate() override;

 private:
  void ShowValue(float value);

  int latestGlide_ = 0;
};

}  // namespace lw::shelter
