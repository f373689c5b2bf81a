/*
 * Checks when coroutines resume, what stops them and where their failures go. Small routines
 * record frames or count, and the tests start them on a component and step the engine. Timers are
 * covered too, since they follow a different rule on deactivation.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace lw {
namespace {

using testing::ElementsAre;

Routine CountEvery(float seconds, int* count) {
  // The count goes up only when a wait has ended.
  for (;; ++*count) co_await Seconds(seconds);
}

Routine Steps(std::vector<std::uint64_t>* frames) {
  const auto note = [frames] { frames->push_back(Stage::Current().time().frame); };
  note();
  co_await Seconds(0);
  note();
  co_await EndOfFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await NextFrame();
  note();
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("failed");
}

Routine Await(Routine inner, bool* returned) {
  co_await inner;
  *returned = true;
}

Routine Deactivate(Object* object, int* progress) {
  co_await NextFrame();
  // Stops this very routine, which still runs on to its next wait. The first increment therefore
  // happens and the second does not.
  object->SetActive(false).SetActive(true);
  ++*progress;
  co_await NextFrame();
  ++*progress;
}

class Routines : public testing::Test {
 protected:
  test::TestEngine engine;
  Object& object = engine.AddRoot();
  Component& owner = object.Add<Component>();
  int count = 0;
};

TEST_F(Routines, RunAtOnceAndOnlyTheEndOfFrameWaitEndsInTheSameFrame) {
  std::vector<std::uint64_t> frames;
  bool returned = false;
  const RoutineId id = owner.Start(Await(Steps(&frames), &returned));
  engine.Step(2);
  EXPECT_TRUE(id.Running());
  engine.Step();
  // Starts in frame 0; the zero wait ends in frame 1 and so does the first end-of-frame wait. The
  // second one needs frame 2.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 3));
  EXPECT_TRUE(returned);
  EXPECT_FALSE(id.Running());
}

TEST_F(Routines, ARepeatingWaitDoesNotDrift) {
  owner.Start(CountEvery(1, &count));
  for (int i = 0; i < 10'000; ++i) engine.Frame(0.07F);
  // 10,000 * 0.07 = 700 seconds. Restarting each wait from the late frame would take 15 frames a
  // time and give only 666.
  EXPECT_EQ(count, 700);
}

TEST_F(Routines, DeactivationStopsThemEvenFromInside) {
  int others = 0;
  owner.Start(Deactivate(&object, &count));
  owner.Start(CountEvery(0, &others));
  engine.Step(5);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(others, 0);

  object.SetActive(false);
  EXPECT_FALSE(owner.Start(CountEvery(0, &others)).Running());
}

TEST_F(Routines, TimersOutlastDeactivationButNotDestruction) {
  owner.Every(0.5F, 1, [this] { ++count; });
  owner.After(1, [this] { count += 10; });
  owner.After(1, [this] { count += 100; }).Stop();
  object.SetActive(false);
  engine.Wait(2);
  // The repeating timer fires at 0.5 and 1.5, the single one adds 10, and the stopped one nothing.
  EXPECT_EQ(count, 12);
  object.Destroy();
  engine.Wait(2);
  EXPECT_EQ(count, 12);
}

TEST_F(Routines, AFailureReachesTheFrameLoopThroughItsCallers) {
  bool returned = false;
  owner.Start(Await(Fail(), &returned));
  EXPECT_THROW(engine.Step(), std::runtime_error);
  // The failed routine is gone, so its exception does not come again.
  engine.Step();
  EXPECT_FALSE(returned);
}

}  // namespace
}  // namespace lw
