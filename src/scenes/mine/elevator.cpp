// The elevator: the winding tower with its store, the column below it, and the car on its cable.
#include "scenes/mine/mine_effects.h"
#include "scenes/mine/mine_parts.h"
#include "views/mine/elevator_view.h"
#include "views/mine/main_view.h"

namespace lw::mine {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWheelRadius = 36;
constexpr float kStoreX = 240;
constexpr float kColumnTop = kShaftsTop - 34;
constexpr float kCarFloorAtRest = kShaftsTop + 96;
// Measured from the car's origin up to the point where the cable ends.
constexpr float kHookAboveFloor = 132;

// Turns the wheel by as much cable as has run over it.
class Winding : public Visual {
 public:
  explicit Winding(ElevatorView& view) : view_(view) {}

  void Adjust(Presentation& presentation) const override {
    // Cable length over radius gives radians, and dividing by one degree in radians gives degrees:
    // 36 units of travel turn the wheel by about 57.3 degrees.
    const float degrees = view_->elevator->position().y / kWheelRadius / Radians(1);
    // Only the drawn surface is turned; the object's own rotation stays as it is. Multiplying on
    // the right turns the wheel in its local space.
    presentation.surface.toScreen =
        presentation.surface.toScreen * Affine::From({}, {0, 0, degrees}, Vec3(1));
  }

 private:
  Handle<ElevatorView> view_;
};

// Hangs from its object down to the car, which has the same parent.
class Cable : public Graphic {
 public:
  explicit Cable(Object& car) : car_(car) {}

  void Draw(DrawList& list, const Surface& surface) override {
    // Both positions share a parent, so their difference is a local length. With the cable at -500
    // and the car at -900, `end` is -900 + 132 + 500 = -268, and the cable is drawn from there up
    // to 0.
    const float end = car_->position().y + kHookAboveFloor - object().position().y;
    list.AddRect(surface, {{-3, end}, {3, 0}}, {kInk});
    // Narrower than the ink below it, which leaves a dark rim of 1.5 on either side.
    list.AddRect(surface, {{-1.5F, end}, {1.5F, 0}}, {Color::Hex(0xCFD8E3)});
  }

 private:
  Handle<Object> car_;
};

Object& Works(Image& image, ElevatorView& view) {
  // All the pieces pass their taps to the same `Click`. A pressed scale of 1 keeps a tapped piece
  // from shrinking away from its neighbours.
  Tappable(image).Calls(view, &ElevatorView::Click).pressedScale = 1;
  return image.object();
}

Object& AddStream(Object& parent, std::string name, const Place& place, ParticleSettings settings) {
  // The object starts inactive, so switching it on is what starts the particles.
  settings.playOnEnable = true;
  Object& stream = Box(parent, std::move(name), place).SetActive(false);
  stream.Add<Particles>(std::move(settings));
  return stream;
}

void AddStore(Object& site, ElevatorView& view, MainView& main) {
  view.effect = AddStream(site, "effect", Around(214, 298), FallingOre(main.area, 0, 90));
  main.transEffect = AddStream(site, "transEffect", Around(kStoreX, 406), FallingOre(main.area, 260, 50));
  view.storeOre =
      Picture(site, "storeOre", Art("heap", main.area), Around(kStoreX + 8, 312, 76, 50)).object();
  Object& hopper = Works(Panel(site, "hopper", "mine/hopper", Around(kStoreX, kGround - 82, 116, 168)), view);
  view.storeText = Label(hopper, "storeText", Outlined(22), Top(0, 16, 84, 30));
}

}  // namespace

void AddElevatorColumn(Object& content, MainView& main, GuideTargets& targets) {
  Object& site = Box(content, "elevator", Around(0, 0));
  auto& view = site.Add<ElevatorView>();
  // `AddElevatorCar` dereferences this, so the column must be added before the car.
  main.elevator = view;

  Image& column = Panel(site, "elevatorShaft", "mine/column", Around(kElevatorX, kColumnTop));
  column.tiled = true;
  // Pivoted at the top, so a change of height moves the lower end while the top stays at
  // `kColumnTop`. The sump is anchored to the bottom and follows it.
  view.elevatorShaft = Works(column, view).Pivoted(anchor::kTop);
  Panel(column.object(), "sump", "mine/sump", Bottom(0, -18, 160, 24));
  Works(Panel(site, "collar", "mine/collar", Around(kElevatorX, kGround + 29, 160, 62)), view);

  // `Winding` reads the car's position through the view, and the car is set only in
  // `AddElevatorCar`; that has to happen before the wheel is first drawn.
  Picture(site, "wheel", "mine/wheel", Around(kElevatorX, 229, 88, 88)).object().Add<Winding>(view);
  Works(Panel(site, "tower", Art("tower", main.area), TopLeft(10, 220, 290, 274)), view);
  AddStore(site, view, main);
  view.levelText = AddLevelButton(site, view, "levelText", {kElevatorX, 310}).level;
  targets.elevatorManager = AddManager(site, view, {kElevatorX, kGround}, Gaze::Right);
}

void AddElevatorCar(Object& content, MainView& main) {
  ElevatorView& view = *main.elevator;
  Object& cable = Box(content, "cable", Around(kElevatorX, kGround + 20));
  Object& car = Box(content, "elevator", Around(kElevatorX, kCarFloorAtRest));
  // The cable's object is made before the car's, so the car is drawn over the cable's end.
  cable.Add<Cable>(car);
  view.elevator = car;

  Works(Panel(car, "cage", "mine/car", At(0, 52, 128, 172)), view);
  // The miner and the load have no picture yet; an empty path leaves a blank sprite for the view
  // to replace.
  view.manImg = Picture(car, "manImg", {}, At(-20, 50, 74, 100));
  view.gold = Picture(car, "gold", {}, At(24, 31, 60, 64));
  view.loadText = Label(car, "loadText", Outlined(22), At(0, -16, 96, 30));
}

}  // namespace lw::mine
