/*
 * Checks the way from world to screen and back, and the search for boxes along a ray. The
 * fixture's camera looks along -x, so z runs to the right of the screen and x gives the depth.
 * Rays are made by projecting a world point and turning the screen point back into a ray.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/collider.h"
#include "engine/scene/stage.h"
#include "support/test_platform.h"

namespace lw::test {
namespace {

// A side view: from x = 20 along -x, 64 canvas units to a world unit.
class CameraTest : public testing::Test {
 protected:
  CameraTest() {
    camera.object().SetPosition(Vec3(20, 1, 2));
    camera.object().SetRotation(Vec3(0, -90, 0));
  }

  BoxCollider& AddBox(float x, int layer) {
    Object& object = world.AddChild("box");
    object.SetPosition(Vec3(x, 1, 5));
    object.SetScale(2);
    object.layer = layer;
    return object.Add<BoxCollider>();
  }

  TestPlatform platform;
  Object& world = Stage::Current().AddRoot("World");
  // The 10 is half the visible height: 1280 / 64 = 20 units.
  Camera& camera = world.AddChild("camera").Add<Camera>(10.0F);
};

TEST_F(CameraTest, ASideViewHasDepthToTheRight) {
  const Vec3 seen = camera.WorldToScreen().Point({0, 2, 5});
  // The point lies 3 to the right of the camera, 1 above and 20 ahead.
  EXPECT_LT(glm::distance(seen, Vec3(360 + 3 * 64, 640 + 64, 20)), 0.01F);
  EXPECT_LT(glm::distance(camera.ScreenPointToRay(Vec2(seen)).PointAt(20), Vec3(0, 2, 5)), 0.01F);

  EXPECT_EQ(Camera::Main(), &camera);
  camera.object().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ARayFindsTheNearestActiveBoxOfItsLayers) {
  BoxCollider& far = AddBox(0, 8);
  BoxCollider& near = AddBox(10, 9);
  AddBox(30, 9);  // behind the camera
  // The boxes reach from z = 4 to 6 and y = 0 to 2, so this ray passes just inside their edges,
  // and the one at z = 6.1 misses.
  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({0, 1.9F, 5.9F}));

  EXPECT_EQ(Raycast(ray).value().collider, &near);
  EXPECT_NEAR(Raycast(ray).value().point.x, 11, 0.01F);
  EXPECT_EQ(Raycast(ray, 100, 1U << 8).value().collider, &far);
  // The near box begins at x = 11, 9 units from the camera.
  EXPECT_FALSE(Raycast(ray, 8.9F));
  EXPECT_FALSE(Raycast(camera.ScreenPointToRay(camera.WorldToScreenPoint({0, 1, 6.1F}))));
  near.object().SetActive(false);
  EXPECT_EQ(Raycast(ray).value().collider, &far);
}

}  // namespace
}  // namespace lw::test
