/*
 * Checks that pools lend objects in order, take them back without duplicates, and end with the
 * register that declared them. Every test starts with a new manager and one register holding two
 * pools, which the free functions GetPool and SetPool then reach by ID.
 */
#include "shelter/framework/pool_manager.h"

#include <gtest/gtest.h>

#include "shelter/framework/pool_register.h"
#include "support/test_engine.h"

namespace lw::shelter {
namespace {

using PoolExtension::GetPool;
using PoolExtension::SetPool;

struct PoolTest : testing::Test, test::TestEngine {
  PoolManager& pools = AddRoot().Add<PoolManager>();
  Object& source = AddRoot().Instantiate([](Object& object) {
    const Template spark = [](Object& copy) {
      auto& timer = copy.Add<PoolComponent>();
      timer.poolID = PoolId::Particle_Boom;
      timer.duration = 1;
    };
    // The last two values are how many objects exist from the start and whether the pool may make
    // more. So the third request for an elevator gets null, while the first spark is made on
    // demand.
    object.Add<PoolRegister>().poolData = {{PoolId::Elevator, [](Object&) {}, 2, false},
                                           {PoolId::Particle_Boom, spark, 0, true}};
  });
};

TEST_F(PoolTest, HandsOutFirstInFirstOutAndRunsDry) {
  Object* first = GetPool(PoolId::Elevator, true);
  Object* second = GetPool(PoolId::Elevator, false);
  EXPECT_TRUE(first->active() && !second->active());
  EXPECT_EQ(GetPool(PoolId::Elevator, true), nullptr);

  first->SetParent(source);
  // The second object comes back twice but is queued once, at its first return, so two are idle
  // and it is the next to leave.
  for (Object* returned : {second, first, second}) SetPool(PoolId::Elevator, *returned);
  EXPECT_EQ(pools.IdleCount(PoolId::Elevator), 2);
  EXPECT_TRUE(!first->active() && first->parent() == &pools.object());
  EXPECT_EQ(GetPool(PoolId::Elevator, true), second);
}

TEST_F(PoolTest, ATimedObjectReturnsAFullDurationAfterItWasLastTaken) {
  Object* spark = GetPool(PoolId::Particle_Boom, true);
  Wait(0.6F);
  SetPool(PoolId::Particle_Boom, *spark);
  EXPECT_EQ(GetPool(PoolId::Particle_Boom, true), spark);
  Wait(0.6F);
  // 1.2 seconds have passed since the first taking but only 0.6 since the second, so a timer left
  // over from the first would already have returned it.
  EXPECT_TRUE(spark->active());
  Wait(0.6F);
  EXPECT_EQ(pools.IdleCount(PoolId::Particle_Boom), 1);
}

TEST_F(PoolTest, ARegisterTakesItsPoolsWithIt) {
  const int registers = pools.m_Length();
  source.Destroy();
  Step(2);
  EXPECT_EQ(pools.m_Length(), registers - 1);
  EXPECT_EQ(pools.object().ChildCount(), 0);
  EXPECT_EQ(GetPool(PoolId::Elevator, true), nullptr);
  EXPECT_EQ(GetPool(PoolId::Particle_Boom, true), nullptr);
}

}  // namespace
}  // namespace lw::shelter
