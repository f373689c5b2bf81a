/*
 * Checks who hears an event when listeners, the event or the owner change, even in the middle of a
 * call. Handlers append letters to a string, so one comparison covers both who ran and in which
 * order.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace lw {
namespace {

TEST(Events, SubscriptionsMayComeAndGoDuringACall) {
  Event<char> event;
  std::string heard;
  Subscription second;
  Subscription late;
  Subscription first = event.Subscribe([&] {
    // The handler removes itself and still runs on, so its captures must stay alive until it
    // returns.
    first.Reset();
    second.Reset();
    late = event.Subscribe([&](char c) { heard += {'L', c}; });
    heard += 'F';
  });
  second = event.Subscribe([&] { heard += 'S'; });
  const Subscription third = event.Subscribe([&](char c) { heard += {'T', c}; });

  event('1');
  event('2');
  // Call 1 skips the removed second handler and the one just added, which first hears call 2.
  EXPECT_EQ(heard, "FT1T2L2");
}

TEST(Events, AnEventMayDieInItsOwnCallAndACopyHasNoListeners) {
  auto event = std::make_unique<Event<>>();
  int calls = 0;
  // The remaining handlers must not run, and both subscriptions outlive their event.
  const Subscription killer = event->Subscribe([&] { event.reset(); });
  const Subscription next = event->Subscribe([&] { ++calls; });
  EXPECT_FALSE(Event<>(*event).HasHandlers());
  (*event)();
  EXPECT_EQ(calls, 0);
}

TEST(Events, ListeningEndsWithDisablingAndConnectionsWithTheOwner) {
  test::TestEngine engine;
  Object& object = engine.AddRoot();
  auto& owner = object.Add<Component>();
  Event<> event;
  std::string heard;
  owner.Listen(event, [&] { heard += 'l'; });
  event.Connect(owner, [&] { heard += 'c'; });
  const Callback<> stored(owner, [&] { heard += 's'; });
  const auto raise = [&] {
    event();
    stored();
    return std::exchange(heard, {});
  };

  EXPECT_EQ(raise(), "lcs");
  object.SetActive(false);
  EXPECT_EQ(raise(), "cs");
  object.Destroy();
  engine.Step();
  EXPECT_EQ(raise(), "");
}

}  // namespace
}  // namespace lw
