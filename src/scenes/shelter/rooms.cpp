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

void Furnish(Object& art, std::string_view room) {
  Panel(art, "room", "shelter/world/room_" + std::string(room), kWholeRoom);
}

void Wheel(Object& art, std::string_view picture, const Place& place, float period) {
  Panel(art, "wheel", picture, place).object().Add<IdleMotion>(IdleMotion::Kind::Spin, -360, period);
}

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

}  // namespace

void AddRoom(Object& art, FloorCate cate) {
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

void AddSignsOfWork(Object& work, FloorCate cate) {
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
