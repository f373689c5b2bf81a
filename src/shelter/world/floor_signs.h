// The clocks and notices that follow the floors' production, while they are enabled.
#pragma once

#include "engine/scene/component.h"
#include "shelter/whole_define.h"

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

// What an idle floor is waiting for.
class IdleSign : public Component {
 public:
  Handle<Floor> floor;
  Handle<Text> t_reason;

 private:
  void OnLateFrame() override;

  std::string_view shownKey_;
};

// A marker while the radio tower has a free recruitment, and otherwise the time until the next.
class RecruitSign : public Component {
 public:
  Handle<Object> marker, clock;
  Handle<Text> t_time;

 private:
  void OnLateFrame() override;

  int shownSeconds_ = -1;
};

// The time that is left of a buff, on a plate that shows while it runs.
class BuffClock : public Component {
 public:
  BuffCate buff = BuffCate::None;
  Handle<Object> plate;
  Handle<Text> t_time;

 private:
  void OnLateFrame() override;

  int shownSeconds_ = -1;
};

}  // namespace lw::shelter
