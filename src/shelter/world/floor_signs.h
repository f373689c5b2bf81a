// What a floor's indicators show of its production, while they are enabled.
#pragma once

#include "engine/scene/component.h"

namespace lw {
class Image;
class Text;
}  // namespace lw

namespace lw::shelter {

class Floor;
class ForgeFloor;

// The time until the harvest, as a text and as a bar that fills.
class FloorCountdown : public Component {
 public:
  Handle<Floor> floor;
  Handle<Text> t_time;
  Handle<Image> img_progress;

 private:
  void OnLateFrame() override;

  int shownSeconds_ = -1;
};

// Turns its object's image into a picture of what the forge is making.
class ForgeJobIcon : public Component {
 public:
  explicit ForgeJobIcon(ForgeFloor& forge);

 protected:
  void OnEnable() override;

 private:
  Handle<ForgeFloor> forge_;
};

// Shows a marker while the radio tower has a free recruitment.
class RecruitSign : public Component {
 public:
  explicit RecruitSign(Object& marker) : marker_(marker) {}

 private:
  void OnLateFrame() override;

  Handle<Object> marker_;
};

}  // namespace lw::shelter
