/*
 * Drives a state machine with states that write down each callback, so one string shows which
 * callbacks ran and in what order. The fixture registers two states and one transition from a to
 * b, and the tests then update the machine or request the transition themselves.
 */
#include "core/fsm_system.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace lw {
namespace {

// Writes + for a start, . for an update and - for an end, each followed by the state's ID. It asks
// for the transition "next" whenever the machine lets it, and holds the trace by reference.
struct Recorder : FSMBaseState {
  Recorder(FSMSystem& machine, std::string_view id, std::string& record)
      : FSMBaseState(machine, id), trace(record) {}

  void StateStart() override { trace += "+" + mStateID; }
  void StateUpdate() override { trace += "." + mStateID; }
  void StateEnd() override { trace += "-" + mStateID; }
  void PlayAnim() override {}
  void TransitionReason() override { mFSMSystem->TransitionFSMState("next"); }

  std::string& trace;
};

class FSMSystemTest : public testing::Test {
 protected:
  FSMSystemTest() {
    // Adding the same object a second time is harmless, unlike adding another object with the same
    // ID, which throws.
    for (const auto& state : {a, b, a}) machine.AddFSMSate(state);
    a->AddTransition("next", "b");
  }

  test::TestPlatform platform;
  // Declared before the machine and the states, because the states refer to both and may be
  // released as late as the machine.
  std::string trace;
  FSMSystem machine{nullptr};
  std::shared_ptr<Recorder> a = std::make_shared<Recorder>(machine, "a", trace);
  std::shared_ptr<Recorder> b = std::make_shared<Recorder>(machine, "b", trace);
};

TEST_F(FSMSystemTest, StartsTheFirstStateAndFollowsKnownTransitions) {
  // The fixture has already bound "next" to b, and that first binding wins. The first update gives
  // .a-a+b, as the transition follows the update; the second gives just .b, since b has no
  // transition.
  a->AddTransition("next", "a");
  machine.UpdateSystem();
  machine.UpdateSystem();
  EXPECT_EQ(trace, "+a.a-a+b.b");
  EXPECT_EQ(machine.CurFSMStateID(), "b");
  EXPECT_THROW(machine.AddFSMSate(std::make_shared<Recorder>(machine, "a", trace)), std::invalid_argument);
}

TEST_F(FSMSystemTest, ATransitionToAnUnregisteredStateChangesNothing) {
  // The transition of a still names b, but the lookup fails before a is ended, so the trace has no
  // -a.
  machine.DeleteFSMSate(b);
  machine.TransitionFSMState("next");
  EXPECT_EQ(trace, "+a");
  EXPECT_EQ(machine.CurFSMStateID(), "a");
  EXPECT_TRUE(RecentLogContains("unregistered state \"b\""));
}

}  // namespace
}  // namespace lw
