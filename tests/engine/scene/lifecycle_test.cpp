/*
 * Checks the order in which components are told of their creation, frames, pauses and end. Witness
 * components write each callback into one diary, and tests compare it with the expected sequence.
 * A witness can also change its object from inside a callback, which is how the awkward cases are
 * made. Destruction and scene changes wait for the next step, so tests look both before and after
 * it.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each moment of its life into a shared diary, and may act in one of them.
class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& diary) : diary_(diary) {}

  std::map<std::string, std::function<void(Object&)>> acts;

 private:
  void Note(const std::string& moment) {
    diary_.push_back(object().name() + " " + moment);
    // The entry is written first, so whatever the act causes appears after it in the diary.
    if (acts.contains(moment)) acts[moment](object());
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstUpdate() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnSettle() override { Note("settle"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnQuit() override { Note("quit"); }

  std::vector<std::string>& diary_;
};

class Lifecycle : public testing::Test {
 protected:
  // Empties the diary, so each check sees only what happened since the last one.
  std::vector<std::string> Read() { return std::exchange(diary, {}); }

  // Declared before the engine and therefore destroyed after it, because witnesses hold a
  // reference to it.
  std::vector<std::string> diary;
  test::TestEngine engine;
  Object& root = engine.AddRoot();
};

TEST_F(Lifecycle, ATemplateIsWiredWholeAndFirstUpdatedLater) {
  const auto build = [this](Object& a) {
    a.Add<Witness>(diary);
    a.AddChild("b").Add<Witness>(diary);
    a.AddChild("hidden").SetActive(false).Add<Witness>(diary);
    // Still empty although components were added: no callback may see a half-built tree.
    EXPECT_THAT(diary, IsEmpty());
  };
  const Handle<Object> made = root.Instantiate(build, "a");
  // The hidden child gets no callback at all, not even its creation.
  EXPECT_THAT(Read(), ElementsAre("a create", "b create", "a enable", "b enable"));

  // Takes effect at the end of the step, so the object still lives through one whole frame. Each
  // phase visits both objects before the next begins.
  made->Destroy();
  EXPECT_TRUE(made);
  engine.Step();
  EXPECT_THAT(Read(), ElementsAre("a first", "b first", "a frame", "b frame", "a late", "b late", "a disable",
                                  "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(made);
  EXPECT_THROW(made->SetActive(true), std::logic_error);
}

TEST_F(Lifecycle, AComponentMayEndItsOwnObjectInAnyCallback) {
  for (const std::string moment : {"create", "enable", "first", "frame", "late"}) {
    SCOPED_TRACE(moment);
    const Handle<Object> made = root.Instantiate([&](Object& object) {
      object.Add<Witness>(diary).acts[moment] = [](Object& self) { self.SetActive(false).Destroy(); };
    });
    engine.Step(2);
    EXPECT_FALSE(made);
    // An object that ends itself on creation may never be enabled, but every enabling needs its
    // disabling.
    EXPECT_EQ(std::ranges::count(diary, "item enable"), std::ranges::count(diary, "item disable"));
    EXPECT_LE(std::ranges::count(diary, "item frame"), 1);
    EXPECT_EQ(Read().back(), "item destroy");
  }
}

TEST_F(Lifecycle, ReactivationRepeatsNeitherCreationNorFirstUpdateNorAFrame) {
  Object& a = root.AddChild("a");
  a.Add<Witness>(diary);
  engine.Step();
  Read();
  a.SetActive(false).SetActive(true);
  engine.Step();
  EXPECT_THAT(Read(), ElementsAre("a disable", "a enable", "a frame", "a late"));
}

TEST_F(Lifecycle, AnObjectBroughtBackWhileItIsBeingDeactivatedIsEnabledAnewAsAWhole) {
  Object& a = root.AddChild("a");
  // Asks for activation while b is still waiting for its own disabling. That has to finish first,
  // or b would be enabled twice in a row.
  a.Add<Witness>(diary).acts["disable"] = [](Object& self) { self.SetActive(true); };
  a.AddChild("b").Add<Witness>(diary);
  Read();
  a.SetActive(false);
  EXPECT_THAT(Read(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
}

TEST_F(Lifecycle, TheLastRequestedSceneReplacesAllButWhatIsKept) {
  const Handle<Object> kept = root.AddChild("kept");
  const Handle<Object> dropped = root;
  kept->KeepAcrossScenes();
  for (const std::string name : {"one", "two"}) {
    // The name is copied because the scene is built in a later step, after the loop variable is
    // gone.
    engine.stage().RegisterScene(name,
                                 [this, name](Scene& scene) { scene.AddRoot(name).Add<Witness>(diary); });
    engine.stage().LoadScene(name);
  }
  // An unknown name fails at once and leaves the request for "two" standing.
  EXPECT_THROW(engine.stage().LoadScene("three"), std::invalid_argument);
  EXPECT_TRUE(dropped);

  engine.Step();
  EXPECT_THAT(Read(), ElementsAre("two create", "two enable", "two first", "two frame", "two late"));
  // It was a child of the dropped root, yet it survives it.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(Lifecycle, PauseAndQuitSettleFirstAndFlushLast) {
  root.AddChild("a").Add<Witness>(diary).acts["destroy"] = [](Object&) { Prefs().SetInt("last words", 1); };
  Object& b = root.AddChild("b");
  b.Add<Witness>(diary);
  // An inactive object still settles and is destroyed, but hears nothing of pausing or quitting.
  b.SetActive(false);
  Read();

  // Without a pause before it, this does nothing, and the step during the pause runs no frame.
  engine.Resume();
  engine.Pause();
  engine.Step();
  engine.Resume();
  EXPECT_THAT(Read(), ElementsAre("a settle", "b settle", "a pause", "a resume"));

  engine.Quit();
  EXPECT_THAT(Read(), ElementsAre("a settle", "b settle", "a quit", "a disable", "a destroy", "b destroy"));
  engine.Restart();
  // The value was set during destruction, so the flush must come after that.
  EXPECT_TRUE(Prefs().Has("last words"));
}

TEST_F(Lifecycle, RectanglesFollowTheirParent) {
  Object& panel = root.AddChild("panel").Sized(200, 100);
  Object& corner = panel.AddChild("corner").Anchored(anchor::kTopRight).At(-10, -10);
  Object& inside = panel.AddChild("inside").Fill({10, 20, 30, 40});
  panel.SetSize({400, 200});
  // Positions count from the parent's centre: the corner is at (200, 100), less 10 each way.
  EXPECT_EQ(corner.position(), Vec3(190, 90, 0));
  // The margins are left, top, right, bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. The
  // unequal margins move the centre by (10 - 30) / 2 = -10 and (40 - 20) / 2 = 10.
  EXPECT_EQ(inside.size(), Vec2(360, 140));
  EXPECT_EQ(inside.position(), Vec3(-10, 10, 0));

  panel.SetRotation(90);
  panel.SetScale(2);
  // Doubled, (190, 90) is (380, 180), and a quarter turn makes it (-180, 380).
  EXPECT_NEAR(glm::distance(corner.WorldPosition(), Vec3(-180, 380, 0)), 0, 1e-3);
  corner.SetWorldPosition({0, 20, 0});
  EXPECT_NEAR(glm::distance(corner.position(), Vec3(10, 0, 0)), 0, 1e-3);
}

}  // namespace
}  // namespace lw
