/*
 * Puts together the world of the shelter: services and sounds first, then a camera rig, the
 * scenery, the stack of floors and the survivors, with the panels under a root of their own.
 * Little is placed as a finished object here. The managers are given offsets, rates and builder
 * functions instead, and floors, cabins and survivors are made through those builders. Sizes come
 * from the drawings in canvas units and are divided by kZoom wherever the world's units are
 * needed.
 */
#include "scenes/shelter/shelter_scene.h"

#include "engine/render/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/shelter/floors.h"
#include "scenes/shelter/panels/shelter_panels.h"
#include "scenes/shelter/shelter_sounds.h"
#include "scenes/shelter/survivor.h"
#include "scenes/shelter/world_layout.h"
#include "shelter/application_manager.h"
#include "shelter/framework/pool_register.h"
#include "shelter/shelter_services.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/queue_sign.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;

// The distance from one floor to the next in world units: 250 / 100 = 2.5.
constexpr float kFloorPitch = kFloorSize.y / kZoom;
// At rest the ground lies a little below the middle of the screen, and the tower just clears the top bar.
constexpr Vec3 kEye{20, 0.2F, 0};

void SetIcons(ApplicationManager& hub) {
  hub.resIcons = {LoadSprite("shelter/icon_none"), LoadSprite(theme::kCoinIcon),
                  LoadSprite("shelter/icon_food"), LoadSprite("shelter/icon_water"),
                  LoadSprite("shelter/icon_elec"), LoadSprite("shelter/icon_person")};
  hub.rightIcon = LoadSprite("shelter/icon_right");
  hub.wrongIcon = LoadSprite("shelter/icon_wrong");
}

// The rig is nested as offset, zoom, eye, so the controller can move and zoom through separate
// objects while the eye keeps its own place and rotation below them.
Camera& BuildCamera(Object& rig) {
  auto& controller = rig.Add<CameraController>();
  controller.ItemOffset = rig.AddChild("offset");
  controller.ItemZoom = controller.ItemOffset->AddChild("zoom");
  controller.MoveSpeed = 1 / kZoom;
  // The view goes down until the next locked floor stands well clear of the button bar.
  controller.baseOffset = {0.8F, -kFloorPitch};

  Object& eye = controller.ItemZoom->AddChild("eye");
  eye.SetPosition(kEye);
  eye.SetRotation(kFacingCamera);
  // Half the screen's height in world units, so art scaled by 1 / kZoom keeps its drawn size: a
  // screen 1280 high would give 6.4.
  return eye.Add<Camera>(kScreenSize.y / 2 / kZoom);
}

void BuildScenery(Object& scenery) {
  // One screen more than all the floors together, so that earth still fills the view below the
  // lowest floor. Centred at half its depth, the panel has its top edge at y = 0, the ground.
  constexpr float kDepth = kFloorSize.y * FloorManager::MaxFloor + kScreenSize.y;
  scenery.SetRotation(kFacingCamera);
  scenery.Add<Canvas>(kScenery);
  Object& art = AddArt(scenery);
  Panel(art, "earth", "shelter/world/earth", At(0, -kDepth / 2, 720, kDepth)).tiled = true;
  // It reaches from 290 - 370 = -80 up to 660, and so overlaps the earth by 80 units and leaves no
  // seam at the ground.
  Panel(art, "wasteland", "shelter/world/wasteland", At(0, 290, 720, 740));
  // Only the first cloud names its type, which settles the type of the bare braces after it. The
  // size scales both picture and motion: at 0.8 the cloud is 160 by 40.
  for (const auto& [x, y, size] : {std::array{-230.0F, 420.0F, 1.0F}, {190, 455, 0.8F}, {270, 250, 0.9F}}) {
    Panel(art, "cloud", "shelter/world/cloud", At(x, y, 200 * size, 50 * size))
        .object()
        .Add<IdleMotion>(IdleMotion::Kind::Drift, 40, 50 * size, size);
  }
}

void BuildStack(Object& stack) {
  auto& floors = stack.Add<FloorManager>();
  floors.v2_floorOffset = {0, -kFloorPitch, 0};

  auto& pools = stack.Add<PoolRegister>().poolData;
  using enum FloorCate;
  for (const FloorCate cate :
       {WaterProduct, FoodProduct, ElecProduct, RadioTower, WeaponFactory, MedicalResearch, Locked}) {
    // Each pool keeps a builder for one category. The lambda must hold cate by value, because it
    // is stored beyond this turn of the loop.
    pools.push_back(
        {FloorManager::GetPoolID(cate), [cate](Object& floor) { BuildFloor(floor, cate); }, 0, true});
  }
  pools.push_back({PoolId::Elevator, BuildCabin, 1, true});
}

Object& Outside(Object& parent, std::string name, float across) {
  Object& place = parent.AddChild(std::move(name));
  place.SetPosition(Vec3(0, 0, across));
  place.SetRotation(kHeadingLeft);
  return place;
}

void BuildSurvivors(Object& survivors) {
  using enum Quality;
  auto& roles = survivors.Add<RoleManager>();
  roles.buildModel = BuildSurvivor;
  roles.waitBeginTrans = Outside(survivors, "waitBeginTrans", 4.1F);
  roles.doorTrans = Outside(survivors, "doorTrans", 1.1F);
  roles.doorOffset = {0, 0, 0.44F};
  survivors.Add<QueueSign>(AddQueueSign);
  roles.qualities = {White, Green, Blue, Purple, Orange, Red};
  // The rates stand in the order of the qualities above, so the two lists must change together.
  // They add up to 1, and Red has no share.
  roles.randomRate = {0.4F, 0.28F, 0.2F, 0.08F, 0.04F, 0};
}

}  // namespace

void BuildShelterWorld(Scene& scene) {
  Object& services = scene.AddRoot("Services");
  SetIcons(AddShelterServices(services));
  BuildShelterSounds(services.AddChild("clips"));

  Object& world = scene.AddRoot("Shelter");
  // The right side of the assignment runs first, so the camera rig is already in the world when
  // the canvas is added and given its camera.
  world.Add<Canvas>(kRooms).camera = BuildCamera(world.AddChild("camera"));
  BuildScenery(world.AddChild("scenery"));
  BuildStack(world.AddChild("floors"));
  BuildSurvivors(world.AddChild("survivors"));
}

void BuildShelter(Scene& scene) {
  BuildShelterWorld(scene);
  BuildShelterPanels(scene.AddRoot("Panels"));
}

}  // namespace lw::shelter
