/*
 * Checks who is registered as the instance when singleton components are added, duplicated,
 * destroyed or carried over a change of scene. Placed registers only when something adds it, while
 * Lasting is made on demand. Destruction takes effect in a later frame, so the tests step the
 * engine before they look at a handle, which reads as false once its component is gone.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace lw {
namespace {

class Placed : public Singleton<Placed> {
 public:
  explicit Placed(bool persistent = false) { _IsPersistent = persistent; }
};
class Lasting : public PersistentSingleton<Lasting> {};

class SingletonTest : public testing::Test {
 protected:
  // Each call uses a new scene name and runs two frames, so that the change of scene is complete
  // on return.
  void Load(SceneBuilder build = [](Scene&) {}) {
    const std::string name = "scene" + std::to_string(++scenes_);
    engine.stage().RegisterScene(name, std::move(build));
    engine.stage().LoadScene(name);
    engine.Step(2);
  }

  test::TestEngine engine;

 private:
  int scenes_ = 0;
};

TEST_F(SingletonTest, ASecondOneDestroysItselfAndLeavesTheFirstRegistered) {
  Placed& first = engine.AddRoot().Add<Placed>();
  // Held as a handle and not a reference, because the component is destroyed in the next step.
  const Handle<Placed> second = engine.AddRoot().Add<Placed>();
  engine.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Placed::Instance(), &first);
  Load();
  EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(SingletonTest, APersistentOneSurvivesScenesButReadsAsNoneOnceDestroyed) {
  Placed& placed = engine.AddRoot().Add<Placed>(true);
  Load();
  ASSERT_EQ(Placed::Instance(), &placed);
  placed.object().Destroy();
  engine.Step();
  EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(SingletonTest, MakesItselfOnFirstUseAndAgainAfterItsEnd) {
  const Handle<Lasting> first = Lasting::Instance();
  EXPECT_EQ(first->object().name(), "Lasting");
  Load();
  EXPECT_EQ(Lasting::Instance(), first.get());

  Lasting::ReleaseInstance();
  // The new instance is requested before the old one is really gone. When the step then destroys
  // the old one, its end must not unregister the new one.
  const Handle<Lasting> second = Lasting::Instance();
  engine.Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(Lasting::Instance(), second.get());

  second->object().Destroy();
  engine.Step();
  EXPECT_NE(Lasting::Instance(), nullptr);
}

// With one placed component the handle stays valid and that component is the instance. With two,
// the last placed is gone, and exactly one component remains in the stage.
TEST_F(SingletonTest, AdoptsOneThatAScenePlacedAndReplacesSeveral) {
  for (const int count : {1, 2}) {
    Handle<Lasting> placed;
    Load([&](Scene& scene) {
      for (int i = 0; i < count; ++i) placed = scene.AddRoot("placed").Add<Lasting>();
    });
    EXPECT_EQ(static_cast<bool>(placed), count == 1);
    EXPECT_EQ(engine.stage().FindAll<Lasting>(), std::vector{Lasting::Instance()});
    // Leaves no instance behind that the scene of the next round would meet.
    Lasting::ReleaseInstance();
  }
}

}  // namespace
}  // namespace lw
