/*
 * Drives two cameras with simulated fingers and wheel turns, and checks where taps end up. The
 * first group measures where floors appear on the screen and asks which object a tap reaches. The
 * second sets up a bare camera rig and checks how it moves, turns and zooms within its bounds. The
 * last test covers the two effects that animate markers. Raw input takes effect in the next frame,
 * hence the Step after it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/gestures.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/camera_moving.h"
#include "shelter/world/marker_effects.h"
#include "support/test_shelter_world.h"

namespace lw::shelter {
namespace {

struct CameraControllerTest : testing::Test, test::TestShelterWorld {
  // The lower edge on the screen in pixels, so the tests can compare it with the distance a finger
  // has moved.
  float HeightOf(int index) const { return ScreenRectOf(floor(index).object()).min.y; }
  void TapOn(const Object& object) { Tap(ScreenRectOf(object).Center()); }
};

TEST_F(CameraControllerTest, TheWorldFollowsAFingerAndTheWheelWithinLimitsThatGrow) {
  const float rest = HeightOf(kPower);
  // The finger moves 200 across and 300 along the height. Only the 300 show, and the left edge of
  // the floor stays at 0.
  Drag({300, 300}, {500, 600});
  EXPECT_NEAR(HeightOf(kPower), rest + 300, 0.1);
  EXPECT_NEAR(ScreenRectOf(floor(kPower).object()).min.x, 0, 0.1);
  // Far more than is needed to get back, so it ends at the limit, which is the position at rest.
  input().Wheel({300, 300}, 50);
  Step();
  EXPECT_NEAR(HeightOf(kPower), rest, 0.1);

  input().Wheel({300, 300}, -50);
  Step();
  const float lowest = HeightOf(kWorkshop + 1);
  EXPECT_GT(lowest, 116) << "the locked floor must clear the button bar";
  // One more floor is open, so the limit moves on and the next locked floor comes to rest at the
  // height the previous one had.
  floors().UnlockFloor(kWorkshop + 1);
  Drag({300, 200}, {300, 1000});
  EXPECT_NEAR(HeightOf(kWorkshop + 2), lowest, 0.1);
}

// Both fingers travel 300 together, a distance that would move the world if one finger did it.
TEST_F(CameraControllerTest, TwoFingersDoNotPan) {
  const float rest = HeightOf(kPower);
  input().Press({200, 300}, 0);
  input().Press({400, 300}, 1);
  Step();
  input().Move({200, 600}, 0);
  input().Move({400, 600}, 1);
  Step();
  EXPECT_EQ(HeightOf(kPower), rest);
}

TEST_F(CameraControllerTest, ATapGoesToTheSurvivorUnlessItCheersAndToNothingUnderAPanel) {
  Role& worker = Staff(kPower);
  // While this flag is set, a tap right on the survivor must not select it.
  hub().IsDialogEnable = true;
  TapOn(worker.object());
  EXPECT_FALSE(roles().selectRole);
  hub().IsDialogEnable = false;
  Tap(Vec2(650, 1100));
  EXPECT_FALSE(roles().selectRole);
  TapOn(worker.object());
  EXPECT_EQ(roles().selectRole.get(), &worker.object());

  // Enough experience for the next level; the tap on the arrow then carries out the promotion to
  // level 2.
  worker.AddExp(hub().roleExpData.arr_exp[1]);
  TapOn(*worker.arrowController->img_arrow);
  EXPECT_EQ(worker.localData->level, 2);

  // While cheering, the survivor lets the tap through to the floor behind it.
  floor(kPower).HarvestEffect();
  EXPECT_FALSE(worker.ReachedByTapAt(ScreenRectOf(worker.object()).Center()));
  TapOn(worker.object());
  EXPECT_EQ(record(kPower).state, FloorState::Work);
}

TEST_F(CameraControllerTest, OfTwoSurvivorsWhoOverlapTheOneDrawnInFrontIsTapped) {
  const Role& behind = Staff(kPower);
  const Role& inFront = Staff(kPower);
  // The second survivor is moved to either side of the first and exactly onto it. It gets the tap
  // each time, so that offset must not decide which one is hit.
  for (const float depth : {-0.8F, 0.0F, 0.8F}) {
    inFront.object().SetWorldPosition(behind.object().WorldPosition() + Vec3(depth, 0, 0));
    EXPECT_EQ(CameraController::TapTargetAt(ScreenRectOf(behind.object()).Center()), &inFront.object())
        << depth;
  }
}

// The experience makes the arrow available, but once the survivor is on its way the tap must reach
// the floor behind the arrow.
TEST_F(CameraControllerTest, ATapPassesThroughTheArrowOfARider) {
  Role& rider = Staff(kPower);
  rider.AddExp(hub().roleExpData.arr_exp[1]);
  floors().LeaveFloor(rider.roleID, kPower);
  floors().GotoFloor(kPower, kWater, rider.roleID);
  EXPECT_EQ(CameraController::TapTargetAt(ScreenRectOf(*rider.arrowController->img_arrow).Center()),
            &floor(kPower).object());
}

// A rig whose eye is 30 away with a view size of 10, free to move between -20 and 20 on x and z.
struct CameraMovingTest : testing::Test, test::TestEngine {
  CameraMovingTest() {
    AddRoot().Instantiate([this](Object& root) {
      Object& eye = root.AddChild("eye");
      eye.SetPosition(Vec3(0, 0, -30));
      eye.Add<Camera>(10.0F);
      rig = root.Add<CameraMoving>();
      rig->CameraRoot = root;
      rig->BoundaryX = rig->BoundaryZ = {-20, 20};
    });
  }
  Handle<CameraMoving> rig;
};

TEST_F(CameraMovingTest, SettlesOnItsClampedTargetAndTurnsBack) {
  // The target loses its height and z is clamped from 99 to 20, which gives the (5, 0, 20)
  // expected below.
  rig->MoveCameraToPosition({5, 7, 99}, {});
  rig->HandleTwist({.twistAngle = 40});
  Wait(0.4F);
  EXPECT_NEAR(rig->CameraRoot->rotation().y, 20, 1.1);
  Wait(3);
  // Exact equality over 20 frames shows that the rig really comes to rest and does not keep
  // creeping or trembling.
  for (int frame = 0; frame < 20; ++frame, Step())
    EXPECT_EQ(rig->CameraRoot->WorldPosition(), Vec3(5, 0, 20));
  EXPECT_NEAR(rig->CameraRoot->rotation().y, 0, 0.1);
}

// A swipe of 36 moves the target by 15. One of 72 would take it a further 30 to -45, beyond -20,
// and is dropped entirely instead of stopping at the edge. Pinches that go too far are ignored in
// the same way.
TEST_F(CameraMovingTest, DropsSwipesAndZoomsThatWouldLeaveItsRanges) {
  Gestures::Current().Swipe({.deltaPosition = {36, 0}});
  EXPECT_NEAR(rig->TargetPos.x, -15, 0.001);
  Gestures::Current().Swipe({.deltaPosition = {72, 0}});
  EXPECT_NEAR(rig->TargetPos.x, -15, 0.001);

  Step();
  for (const float tooFar : {50.0F, -400.0F}) rig->HandlePinch({.deltaPinch = tooFar});
  EXPECT_NEAR(rig->GetCameraDistance(), 30, 0.001);
  rig->HandlePinch({.deltaPinch = 27});
  EXPECT_NEAR(rig->WorldCamera().orthographicSize, 22, 0.001);
  // Zoomed out to 22, the rig widens its bound on x from 20 to 26.5.
  rig->HandlePinchIn();
  EXPECT_NEAR(rig->BoundX.y, 26.5, 0.001);
}

// If each showing built on the scale left by the last, 1.02 would have grown to about 1.22 after
// ten rounds. Hiding must also stop the shaking, so the position may not change while the marker
// is inactive.
TEST(MarkerEffects, NeitherGrowNorPileUpWhenShownAgainAndAgain) {
  test::TestEngine engine;
  Object& marker = engine.AddRoot().Instantiate([](Object& icon) {
    icon.Add<HarvestEffect>().mTrans = icon;
    icon.Add<ShakeIcon>().mTrans = icon;
  });
  for (int i = 0; i < 10; ++i) {
    marker.SetActive(true);
    engine.Wait(1);
    EXPECT_NEAR(marker.scale().x, 1.02, 0.001);
    EXPECT_LE(glm::length(marker.position()), 0.1001);
    marker.SetActive(false);
    const Vec3 paused = marker.position();
    engine.Wait(0.3F);
    EXPECT_EQ(marker.position(), paused);
  }
}

}  // namespace
}  // namespace lw::shelter
