/*
 * Checks the two ways shelter code passes control around: a state machine that calls enter, stay
 * and exit, and a dispatcher that hands posted events to registered components. Both tests collect
 * the calls in one string, so their order is checked too.
 */
#include <gmock/gmock.h>

#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/state_machine.h"
#include "support/test_engine.h"

namespace lw::shelter {
namespace {

// The owner is the test's string, and each call adds its name, ID and, on enter and exit, the
// number of arguments.
struct Noting : StateTemplate<std::string> {
  using StateTemplate::StateTemplate;

  void OnEnter(const StateArgs& args) override { owner += fmt::format("enter{}({}) ", ID, args.size()); }
  void OnStay(const StateArgs& /*args*/) override { owner += fmt::format("stay{} ", ID); }
  void OnExit(const StateArgs& args) override { owner += fmt::format("exit{}({}) ", ID, args.size()); }
};

TEST(ShelterStateMachine, ChangesOnlyToAnotherKnownState) {
  std::string notes;
  std::string ignored;
  StateMachine machine(std::make_unique<Noting>(1, notes));
  machine.AddState(std::make_unique<Noting>(2, notes));
  // A second state with ID 2 must be dropped; had it replaced the first, its notes would go to the
  // other string.
  machine.AddState(std::make_unique<Noting>(2, ignored));
  machine.TranslateState(1);
  machine.TranslateState(9);
  // The arguments go to the state being left as well as to the one entered.
  machine.TranslateState(2, {7, 8});
  machine.Update();
  EXPECT_EQ(notes, "enter1(0) exit1(2) enter2(2) stay2 ");
  EXPECT_EQ(machine.PreviousState()->ID, 1);
}

TEST(ActionEventDispatcher, APostReachesThoseRegisteredWhenItBegan) {
  constexpr auto kEvent = ActionID::RefreshFloorModelData;
  test::TestEngine engine;
  // Without a dispatcher in the scene a post does nothing.
  EXPECT_EQ(PostActionEvent(kEvent), nullptr);
  engine.AddRoot().Add<ActionEventDispatcher>();
  auto& a = engine.AddRoot().Add<Component>();
  auto& b = engine.AddRoot().Add<Component>();
  std::string heard;
  const auto note = [&heard](char who) {
    return [&heard, who](ActionParam floor) { heard += fmt::format("{}{} ", who, std::get<int>(floor)); };
  };
  RegisterActionEvent(a, kEvent, note('a'));
  RegisterActionEvent(b, kEvent, note('b'));
  // Runs during the first post. The removal takes away this handler and leaves a's earlier one,
  // which is heard again at 3. The new handler joins too late for the post in progress, so there
  // is no "c1".
  RegisterActionEvent(a, kEvent, [&](ActionParam) {
    RemoveActionEvent(a, kEvent);
    RegisterActionEvent(a, kEvent, note('c'));
  });

  PostActionEvent(kEvent, 1);
  PostActionEvent(ActionID::SpeedUp, 2);
  b.object().Destroy();
  engine.Step();
  PostActionEvent(kEvent, 3);
  EXPECT_EQ(heard, "a1 b1 a3 c3 ");
}

}  // namespace
}  // namespace lw::shelter
