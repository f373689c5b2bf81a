/*
 * Builds the flat art of a floor in two steps: the standing room, and the moving signs of work.
 * Both hang their parts under their own "fittings" object, so both turn round by the same rule and
 * stay in line with each other. The category is known at once and picks the furniture and
 * particles, while colour and mirroring wait for the floor's quality and are applied on the first
 * update. Places are given in the units of a room's drawing, from its top left corner.
 */
#include "scenes/shelter/rooms.h"

#include "engine/anim/particles.h"
#include "scenes/kit/kit.h"
#include "scenes/shelter/world_layout.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;
using enum FloorCate;

constexpr std::string_view kFan = "shelter/world/fan";
// The paint of the concrete, by quality.
constexpr std::array kPaints{Color::Hex(0xBEBECC), Color::Hex(0x9CCBA4), Color::Hex(0x8FB6E6),
                             Color::Hex(0xB99CE0), Color::Hex(0xF0B878), Color::Hex(0xE88C8C)};

// A floor learns its quality only after it has been built.
class ByQuality : public Component {
 public:
  using Dress = void (*)(Object& object, std::size_t quality);

  ByQuality(Floor& floor, Dress dress) : floor_(floor), dress_(dress) {}

 private:
  // Runs once, on the object that holds this component. Reading mQuality in the constructor would
  // be too early, since the art is put together while the floor is still being built.
  void OnFirstUpdate() override { dress_(object(), static_cast<std::size_t>(floor_->mQuality)); }

  Handle<Floor> floor_;
  Dress dress_;
};

void Paint(Object& shell, std::size_t quality) {
  // The remainder keeps the index inside the table whatever the quality: with six paints, quality
  // 7 takes paint 1.
  shell.Get<Image>()->color = kPaints[quality % kPaints.size()];
}

void MirrorEveryOther(Object& fittings, std::size_t quality) {
  if (quality % 2 == 0) return;
  // A scale of -1 flips the fittings about their own origin, which is not the middle of the room,
  // so they must also be shifted by twice the room's offset. That offset is 150 + 275 - 360 = 65,
  // so a point at x lands at 130 - x: the left wall at -210 goes to 340, where the right wall was.
  fittings.SetPosition(2 * kWholeRoom.offset.x, 0);
  fittings.SetScale({-1, 1, 1});
}

Object& Fittings(Floor& floor, Object& parent) {
  Object& fittings = parent.AddChild("fittings");
  fittings.Add<ByQuality>(floor, MirrorEveryOther);
  return fittings;
}

void Furnish(Object& art, std::string_view room) {
  Panel(art, "room", "shelter/world/room_" + std::string(room), kWholeRoom);
}

void Wheel(Object& art, std::string_view picture, const Place& place, float period) {
  Panel(art, "wheel", picture, place).object().Add<IdleMotion>(IdleMotion::Kind::Spin, -360, period);
}

// The settings come by value, so that playOnEnable can be switched on here for each of the streams
// below without their having to name it.
void Stream(Object& work, const Place& place, ParticleSettings settings) {
  settings.playOnEnable = true;
  Box(work, "stream", place).Add<Particles>(std::move(settings));
}

void Bubbles(Object& work, float x) {
  Stream(work, InRoom(x, 136),
         {.sprite = "shelter/world/bubble",
          .rate = 3,
          .life = {1.1F, 1.4F},
          .area = {38, 4},
          .speed = {26, 34},
          .spread = 8,
          .size = {7, 12}});
}

void Mist(Object& work, float x) {
  Stream(work, InRoom(x, 34),
         {.sprite = "fx/glow",
          .rate = 9,
          .life = {0.8F, 1.1F},
          .area = {104, 2},
          .speed = {60, 85},
          .direction = -90,
          .spread = 24,
          .size = {6, 10},
          .color = Color::Hex(0xC8F8FF)});
}

void Sparks(Object& work, const Place& place, Color color, float gravity) {
  Stream(work, place,
         {.rate = 7,
          .life = {0.4F, 0.7F},
          .area = {26, 4},
          .speed = {40, 90},
          .spread = 110,
          .gravity = gravity,
          .size = {10, 17},
          .color = color});
}

// A category with no case of its own, such as Locked, gets bare rock. The infirmary has furniture
// but no wheel.
void AddFurniture(Object& art, FloorCate cate) {
  switch (cate) {
    case WaterProduct: Furnish(art, "water"); return Wheel(art, kFan, InRoom(216, 130, 46, 46), 3);
    case FoodProduct: Furnish(art, "food"); return Wheel(art, kFan, InRoom(524, 66, 36, 36), 2.5F);
    case ElecProduct: Furnish(art, "power"); return Wheel(art, kFan, InRoom(190, 118, 68, 68), 2);
    case WeaponFactory:
      Furnish(art, "workshop");
      return Wheel(art, "shelter/world/grindstone", InRoom(430, 128, 56, 56), 4);
    case MedicalResearch: return Furnish(art, "infirmary");
    default: return Furnish(art, "rock");
  }
}

}  // namespace

void AddRoom(Floor& floor, Object& art, FloorCate cate) {
  AddFurniture(Fittings(floor, art), cate);
  // The shell is a sibling of the fittings and not their child, so it is painted but never
  // mirrored. It is 254 high on a floor pitch of 250, which makes the shells of neighbouring
  // floors overlap by 4 units instead of leaving a gap.
  Panel(art, "shell", "shelter/world/shell", OnFloor(360, 125, 720, 254))
      .object()
      .Add<ByQuality>(floor, Paint);
}

void AddSignsOfWork(Floor& floor, Object& parent, FloorCate cate) {
  // These fittings are separate from those of AddRoom, so the signs of work can hang under another
  // parent and still be mirrored with the furniture. A category without a branch below leaves them
  // empty.
  Object& work = Fittings(floor, parent);
  if (cate == WaterProduct) {
    for (const float tank : {70.0F, 385.0F, 480.0F}) Bubbles(work, tank);
  } else if (cate == FoodProduct) {
    for (const float bed : {92.0F, 424.0F}) Mist(work, bed);
  } else if (cate == ElecProduct) {
    Panel(work, "arc", "shelter/world/arc", InRoom(416, 68, 50, 40))
        .object()
        .Add<IdleMotion>(IdleMotion::Kind::Sway, 14, 0.23F);
    Sparks(work, InRoom(416, 64), Color::Hex(0xB4F2FF), 0);
  } else if (cate == WeaponFactory) {
    Sparks(work, InRoom(72, 134), Color::Hex(0xFFD65A), 0);
    Sparks(work, InRoom(187, 110), Color::Hex(0xFFB347), 160);
  }
}

}  // namespace lw::shelter
