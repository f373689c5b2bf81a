/*
 * Covers what moves or is drawn on top of the shelter: flying icons, the top bar, gliding bars, a
 * particle effect, the skill chart and cached number texts. The flight and top bar tests run in
 * the full panel fixture, because they depend on the store, the floors and the pools. The others
 * build a bare engine with just the component under test. Most wait a set time and then read the
 * state that the animation has left behind.
 */
#include "engine/render/material.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/panels/fly_coins.h"
#include "shelter/panels/general_data_view.h"
#include "shelter/panels/global_effects_data.h"
#include "shelter/panels/polygon_image.h"
#include "shelter/panels/samples.h"
#include "shelter/panels/widgets.h"
#include "support/panel_fixture.h"

namespace lw::test {
namespace {

using namespace shelter;

class Flights : public PanelFixture {
 protected:
  // Each callback appends its letter to the shared string, so one comparison checks both how often
  // the steps ran and in which order.
  void Fly(PoolId pool, int icons) {
    FlyCoins& fly = *FlyCoins::Instance();
    const auto note = [&](char step) { return Callback<>(fly, [this, step] { steps += step; }); };
    fly.InstanceFx(pool, {}, {}, 0.5F, 3, {}, {0, 500, 0}, icons, note('C'), note('s'), note('R'));
  }
  static int Idle(PoolId pool) { return PoolManager::Instance()->IdleCount(pool); }

  std::string steps;  // Rolling, shake and Completion.
};

TEST_F(Flights, RunTheirStepsInOrderAndReturnWhatTheyTook) {
  const auto idle = [] {
    return std::array{Idle(PoolId::Fx_item_food), Idle(PoolId::Fx_item_water), Idle(PoolId::Particle_Boom),
                      Idle(PoolId::Particle_Move), Idle(PoolId::Particle_GoldFlash)};
  };
  const auto before = idle();
  Fly(PoolId::Fx_item_food, 10);
  EXPECT_NEAR(TimeUntil([this] { return steps.find('C') != std::string::npos; }), 1.27, 0.06);
  // Ten icons give ten shakes, and Completion comes with the last icon, just before its shake.
  EXPECT_EQ(steps, "RsssssssssCs");

  steps.clear();
  Fly(PoolId::Fx_item_food, 1);
  Step(5);
  // The second flight starts five frames after the first, while that one is still in the air. With
  // one icon each, the steps of a flight stay together instead of mixing with the other's.
  Fly(PoolId::Fx_item_water, 1);
  Wait(2);
  EXPECT_EQ(steps, "RCsRCs");
  // Equal idle counts mean that icons and particles alike went back to their pools.
  EXPECT_EQ(idle(), before);
}

TEST_F(Flights, CompleteOnceWhenThePoolRunsDry) {
  Fly(PoolId::Fx_item_coins, 10);
  // With no icon to be had the flight completes at once, without rolling or shaking, so whatever
  // waits for Completion is not left hanging.
  EXPECT_EQ(steps, "C");
  // One object now lies in the pool, so a flight that asks for ten icons goes ahead with one and
  // still completes once.
  PoolExtension::SetPool(PoolId::Fx_item_coins, AddRoot("onlyCoin"));
  Fly(PoolId::Fx_item_coins, 10);
  Wait(2);
  EXPECT_EQ(steps, "CRCs");
}

TEST_F(Flights, AHarvestInTheAirIsPaidOnceAcrossAPauseOrAQuit) {
  Staff(kPower);
  const auto harvest = [this] {
    TimeUntil([this] { return record(kPower).state == FloorState::Harvest; });
    floor(kPower).TouchFloor();
    Wait(0.3F);
  };
  harvest();
  // After 0.3 seconds the icons are still flying and the harvest of 100 is not yet in the store.
  EXPECT_EQ(Held(kEleces), 1000);
  Pause();
  Resume();
  // The pause pays the harvest early. The two seconds that follow would let the flight land, and
  // the amount must not rise to 1200.
  EXPECT_EQ(Held(kEleces), 1100);
  Wait(2);
  EXPECT_EQ(Held(kEleces), 1100);

  harvest();
  // Here the quit comes in mid-flight, and the restarted game must hold the second 100 as well.
  QuitAndRestart();
  EXPECT_EQ(Held(kEleces), 1200);
}

using TopBar = PanelFixture;

TEST_F(TopBar, FollowsTheStoreAndItsButtonsGrant) {
  const UI_GeneralDataView& bar = *GeneralDataView::Instance()->_UI_GeneralDataView;
  const auto shown = [](const Handle<SliderLogic>& slider) {
    return slider->curMat->GetFloat(Material::kProgress);
  };
  Wait(1.1F);
  EXPECT_EQ(bar.text_Num1->text(), "1000/2000");
  EXPECT_EQ(shown(bar.foodSlider), 0.5F);
  EXPECT_EQ(shown(bar.personSlider), 0);

  Press(*bar.button_btn_misson);
  Press(*bar.button_btn_misson);
  Wait(1.1F);
  EXPECT_EQ(bar.text_Num3->text(), "3000/2000");
  // The text shows the true 3000 of 2000, while the bar stops at 1.
  EXPECT_EQ(shown(bar.elecSlider), 1);
  for (const int granted : {kScrap, kMachetePlan, kAxe}) {
    // The bounds cover two presses together, since the button was pressed twice above.
    EXPECT_TRUE(Held(granted) >= 2 && Held(granted) <= 18) << granted;
  }

  Press(*bar.button_btn_shop);
  EXPECT_TRUE(BuffManager::Instance()->NeedBuff(BuffCate::AD_WaterProductSpeed));
}

TEST(Bars, AGlideStartsWhereTheLastFinishedOneEnded) {
  TestEngine engine;
  Object& object = engine.AddRoot();
  object.Add<Image>();
  auto& bar = object.Add<SliderLogic>();
  for (const float value : {0.5F, 0.7F, 1.5F}) {
    bar.SetValue(value);
    // The 0.7 arrives while the glide to 0.5 is still running, so the start stays 0. At the third
    // call, 1.4 seconds in, the start is 0.5, where the finished glide ended, and not 0.7.
    EXPECT_EQ(bar.processValue, value > 1 ? 0.5F : 0);
    engine.Wait(0.7F);
  }
  // 0.7 seconds into the last glide it still runs, and by 1.1 seconds it is over. The target of
  // 1.5 ends as a full bar of 1.
  EXPECT_TRUE(bar.needProcess);
  engine.Wait(0.4F);
  EXPECT_EQ(bar.curMat->GetFloat(Material::kProgress), 1);
  EXPECT_FALSE(bar.needProcess);
}

TEST(Bars, NothingOfNothingIsEmptyAndSomethingOfNothingIsFull) {
  EXPECT_EQ(BarShare(0, 0), 0);
  EXPECT_EQ(BarShare(3, 0), 1);
  EXPECT_EQ(BarShare(1, 4), 0.25F);
}

TEST(ParticleCheck, SwapsThePicturesBelowTheActionAndReturnsTheEffect) {
  TestEngine engine;
  auto& pools = engine.AddRoot().Add<PoolManager>();
  Object& effect = engine.AddRoot();
  auto& other = effect.AddChild("smoke").Add<Particles>(ParticleSettings{});
  auto& swapped =
      effect.AddChild("group").AddChild("dongzuo").AddChild("sparks").Add<Particles>(ParticleSettings{});
  // The effect itself is put into the pool, so both rounds below use the same object and the count
  // returns to 1 after each.
  pools.SetPools(PoolId::Particle_Merge, effect);
  auto& check = engine.AddRoot().Add<TestEffectsChangeImg>();
  check.canvasTrans = check.object();
  check.test1 = LoadSprite("shelter/icon_food");
  check.test2 = LoadSprite("shelter/icon_water");

  for (const Sprite& expected : {check.test1, check.test2}) {
    check.ChangeImage();
    EXPECT_EQ(swapped.material().GetTexture(Material::kMainTexture), expected);
    // The smoke lies outside the branch named dongzuo and must keep its own picture.
    EXPECT_NE(other.material().GetTexture(Material::kMainTexture), expected);
    engine.Wait(1.1F);
    EXPECT_EQ(pools.IdleCount(PoolId::Particle_Merge), 1);
  }
}

TEST(SkillChart, RunsCounterClockwiseFromTheTopAndIsHitOnlyInside) {
  TestEngine engine;
  auto& chart = engine.AddRoot().Sized(300, 200).Add<PolygonImage>();
  chart.edgeWeights.m_Weights = {1, 0.5F, 0, 0};
  const std::vector<MeshVertex> mesh = chart.OnPopulateMesh();
  // Four weights make four triangles of three vertices each.
  ASSERT_EQ(mesh.size(), 12U);
  // The shorter side of 200 gives a radius of 100. Weight 1 puts the first corner at the top, 100
  // up, and weight 0.5 puts the next one 50 to the left.
  EXPECT_NEAR(mesh[2].position.y, 100, 0.01);
  EXPECT_NEAR(mesh[1].position.x, -50, 0.01);

  const Vec2 middle = kScreenSize / 2.0F;
  EXPECT_FALSE(chart.IsRaycastLocationValid(middle + Vec2(-10, 40))) << "not a target yet";
  chart.catchesTaps = true;
  // The filled part is the triangle from the centre to 100 up and 50 left. For (-10, 40) the
  // shares are 10/50 + 40/100 = 0.6, which is inside; for (-40, 40) they are 1.2, which is
  // outside.
  EXPECT_TRUE(chart.IsRaycastLocationValid(middle + Vec2(-10, 40)));
  EXPECT_FALSE(chart.IsRaycastLocationValid(middle + Vec2(-40, 40)));
  EXPECT_FALSE(chart.IsRaycastLocationValid(middle + Vec2(10, -10)));

  chart.edgeWeights.m_Weights.resize(2);
  // Two weights span no area, so the mesh falls back to the full rectangle, whose first corner is
  // half the size to the left and down.
  EXPECT_EQ(chart.OnPopulateMesh().front().position, Vec2(-150, -100));
}

TEST(NumberTexts, AreKeptUntilTheValueReallyChanges) {
  TestEngine engine;
  auto& effects = engine.AddRoot().Add<GlobalEffectsData>();
  effects._Unit._UnitProperties = {{0, "K"}, {1, "M"}};
  EXPECT_EQ(effects.GetPlayerCoinsText(1.5, 1), "1.500K");
  // 1.5009 would read 1.501, but a change of 0.0009 keeps the old text. Another unit forces a new
  // one even though the value is the same.
  EXPECT_EQ(effects.GetPlayerCoinsText(1.5009, 1), "1.500K");
  EXPECT_EQ(effects.GetPlayerCoinsText(1.5009, 2), "1.501M");
  EXPECT_EQ(effects.GetPlayerCocaText(2.25, 1), "2.25K");
  // The step from 2.25 to 2.75 keeps the old text, and 3 replaces it.
  EXPECT_EQ(effects.GetPlayerCocaText(2.75, 1), "2.25K");
  EXPECT_EQ(effects.GetPlayerCocaText(3, 1), "3K");
}

}  // namespace
}  // namespace lw::test
