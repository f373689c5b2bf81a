/*
 * Checks skeletons from the rig file to the drawn pixels. A small rig made of overridden assets
 * gives positions that can be worked out by hand, and most tests compare the rectangle of inked
 * pixels with them. Other tests read the rig and place its bones directly, feed in broken files,
 * and go through the figures that are shipped. Loading a figure chooses the rig and the skin, Play
 * chooses the clip, and the engine's steps move it on.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_pose.h"
#include "engine/render/material.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace lw {
namespace {

// A square of 40 on a hand, which "slide" moves 100 to the right in a second.
constexpr const char* kRig = R"({
  "box": {"min": [0, 0], "max": [40, 40]},
  "bones": {"hand": {"at": [100, 100]},
            "arm": {"at": [100, 160], "reach": "hand", "length": 50, "bend": 1},
            "forearm": {"parent": "arm", "at": [0, -50], "reach": "hand", "length": 50}},
  "slots": {"hand": {"layer": 0, "picture": "{skin}/hand", "origin": [0, 40]},
            "tool": {"layer": 1, "bone": "hand", "picture": "{skin}/hand", "origin": [0, 80], "prop": true}},
  "clips": {"slide": {"length": 1, "hand.x": [[0, 0], [1, 100]]},
            "work": {"like": "slide", "hand.x": 300, "props": ["tool"]}}})";

// Loads the red figure before each test and notes the clips that complete. Red and blue share the
// rig and differ in the skin, so a change of colour shows which one is loaded. The assets must be
// in place before Load reads them.
class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    MakeSprite("red/hand", Bitmap(40, 40, test::kRed));
    MakeSprite("blue/hand", Bitmap(40, 40, test::kBlue));
    Assets().Override("skeletons/rig.json", kRig);
    Assets().Override("skeletons/red.json", R"({"rig": "rig", "skin": "red"})");
    Assets().Override("skeletons/blue.json", R"({"rig": "rig", "skin": "blue"})");
    skeleton.Load("red");
    skeleton.Completed.Connect(skeleton, [this](std::string_view clip) { completed.emplace_back(clip); });
  }

  // The bounds of what the figure draws. At rest the hand covers 100 to 140 both ways, as its
  // origin is the upper left corner of the picture.
  Rect Shown() { return test::Inked(test::DrawAlone(skeleton)); }

  test::TestEngine engine;
  Skeleton& skeleton = engine.AddRoot().AddChild("figure").Add<Skeleton>();
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, LoopsAtItsTimeScaleThroughAChangeOfSkin) {
  EXPECT_EQ(Shown(), (Rect{{100, 100}, {140, 140}}));
  skeleton.Play("slide");
  engine.Wait(0.5F);
  skeleton.SetTimeScale(2);
  // Playing the clip that already runs does not restart it, and a new skin keeps its time too: the
  // hand is still at 150.
  skeleton.Play("slide");
  skeleton.Load("blue");
  EXPECT_NEAR(Shown().min.x, 150, 3);
  EXPECT_EQ(test::PixelAt(test::DrawAlone(skeleton), 170, 120), test::kBlue);
  // 0.4 seconds at double speed add 0.8 to the 0.5, and 1.3 wraps round to 0.3, which is 130. A
  // loop reports no completion.
  engine.Wait(0.4F);
  EXPECT_NEAR(Shown().min.x, 130, 6);
  EXPECT_TRUE(completed.empty());
}

TEST_F(SkeletonTest, AClipPlayedOnceCompletesOnceUnlessItIsReplaced) {
  skeleton.Play("work", Repeat::Once);
  engine.Wait(0.5F);
  // Replaces "work" halfway, so that clip must not complete.
  skeleton.Play("slide", Repeat::Once);
  skeleton.SetTimeScale(0);
  engine.Wait(2);
  skeleton.SetTimeScale(2);
  // The 2 seconds at scale 0 did not count, so the clip is at 0.8 here and passes its end in the
  // next 0.2 seconds.
  engine.Wait(0.4F);
  EXPECT_TRUE(completed.empty());
  engine.Wait(0.2F);
  EXPECT_EQ(completed, std::vector<std::string>{"slide"});
  skeleton.SetTimeScale(1);
  engine.Wait(1.2F);
  EXPECT_EQ(completed.size(), 1U);
  // The last pose stays after the end, 100 + 100.
  EXPECT_NEAR(Shown().min.x, 200, 1);
}

TEST_F(SkeletonTest, FadesIntoTheNextClipAndShowsItsProps) {
  skeleton.Play("work");
  engine.Wait(0.3F);
  // "work" holds the hand at 400, and its prop, the tool, stacks another 40 on top, up to 180.
  EXPECT_EQ(Shown(), (Rect{{400, 100}, {440, 180}}));
  skeleton.Play("slide");
  // The prop goes at once, while the hand fades over from where it was.
  EXPECT_EQ(Shown(), (Rect{{400, 100}, {440, 140}}));
  engine.Step(4);
  EXPECT_NEAR(Shown().min.x, 240, 60);
  // After 12 steps, or 0.2 seconds, the fade is over and "slide" alone puts the hand at 120.
  engine.Step(8);
  EXPECT_NEAR(Shown().min.x, 120, 1);
}

TEST_F(SkeletonTest, ALimbBendsOrStretchesToEndAtItsTarget) {
  const Rig rig = ReadRig("rig");
  SkeletonPose pose(rig);
  SkeletonPose::Placements placed;
  pose.Place(placed);
  ASSERT_EQ(rig.bones[2].name, "forearm");
  // The hand is 60 below the shoulder and both bones are 50 long. Half of that is 30, so the elbow
  // stands out by the root of 50 * 50 - 30 * 30, which is 40, at (140, 130). The bend of 1 puts it
  // on the right.
  EXPECT_LT(glm::distance(placed[2].origin, Vec2(140, 130)), 0.01F);
  EXPECT_LT(glm::distance(placed[2].Point({0, -50}), Vec2(100, 100)), 0.01F);
  pose.Add(*rig.FindClip("work"), 0);
  pose.Place(placed);
  // At 400 the hand is over 300 away, beyond the 100 that both bones reach, so the limb has to
  // stretch.
  EXPECT_LT(glm::distance(placed[2].Point({0, -50}), Vec2(400, 100)), 0.01F);
}

// Each case lays a broken piece over the good rig, and the log must name the file, the path of the
// key and the complaint. The arm reaches for the hand, so a hand whose parent is the arm closes a
// circle. "slide" like "work" closes one too, as "work" is already like "slide".
TEST_F(SkeletonTest, ABadFileIsNamedWithItsKeyAndTheOldFigureStays) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("bones": {"hand": {"parent": "nose"}})", R"(, bones/hand/parent: there is no bone "nose")"},
      {R"("bones": {"hand": {"parent": "arm"}})", R"(, bones/hand/parent: "arm" depends on itself)"},
      {R"("bones": {"hand": {"angel": 3}})", ", bones/hand/angel: unknown key"},
      {R"("slots": {"hand": {"origin": [1]}})", ", slots/hand/origin: must be two numbers"},
      {R"("clips": {"slide": {"length": 0}})", R"(, clips/slide: needs a "length")"},
      {R"("clips": {"slide": {"hand.z": 1}})", ", clips/slide/hand.z: a track is"},
      {R"("clips": {"slide": {"hand.x": [[0, 1], [0, 2]]}})", ", clips/slide/hand.x: keys must rise"},
      {R"("clips": {"slide": {"like": "work"}})", ", clips/slide/like: goes round in a circle"},
      {R"("extends": "bad")", ", extends: goes round in a circle"},
      {"oops", ": [json.exception.parse_error"}};
  for (const auto& [patch, complaint] : cases) {
    Assets().Override("skeletons/bad.json", R"({"extends": "rig", )" + patch + "}");
    // The patch also serves as the name of the figure, so each case loads a figure of its own.
    Assets().Override("skeletons/" + patch + ".json", R"({"rig": "bad", "skin": "red"})");
    EXPECT_FALSE(skeleton.Load(patch));
    EXPECT_TRUE(RecentLogContains("skeletons/bad.json" + complaint)) << RecentLog().back();
  }
  // After all the failures the red figure must still be there and able to play. An unknown clip
  // likewise leaves the current one running.
  EXPECT_FALSE(skeleton.Load("nobody"));
  EXPECT_EQ(skeleton.figure(), "red");
  skeleton.Play("slide");
  skeleton.Play("dance");
  EXPECT_EQ(skeleton.clip(), "slide");
  EXPECT_TRUE(RecentLogContains(R"(no clip "dance")"));
}

TEST_F(SkeletonTest, GlowsAroundItsShapeWhileTheKeywordIsEnabled) {
  Material& material = skeleton.material();
  material.SetColor(Material::kOutlineColor, {0, 1, 0});
  const Rect plain = test::Inked(test::DrawAlone(skeleton));
  material.EnableKeyword(Material::kGlowOn);
  const Bitmap glowing = test::DrawAlone(skeleton);
  // The glow must leave the shape itself untouched, all 1600 pixels of it, and add more green than
  // a line one pixel wide along its four sides.
  EXPECT_EQ(test::Count(glowing, test::kRed), 40 * 40);
  EXPECT_GT(test::Count(glowing, test::kGreen, plain.Grown(2)), 4 * 40);
  material.DisableKeyword(Material::kGlowOn);
  EXPECT_EQ(test::Inked(test::DrawAlone(skeleton)), plain);
}

// Goes by the files in the folders, so a new figure is checked without a change here. Its clips
// must include the names listed for its kind.
TEST_F(SkeletonTest, EveryShippedFigureHasItsPicturesAndClips) {
  const std::pair<std::string, std::vector<std::string>> kinds[] = {
      {"miner", {"dj", "zou", "wk", "by"}},
      {"transporter", {"dj", "tc"}},
      {"manager", {"daiji", "baishou"}},
      {"survivor", {"idle", "look", "stretch", "walk", "run", "hammer", "tinker", "cheer", "jump"}}};
  for (const auto& [kind, clips] : kinds) {
    const std::vector<std::string> files = Assets().List("skeletons/" + kind);
    // An empty folder would otherwise pass without checking anything.
    EXPECT_FALSE(files.empty()) << kind;
    for (const std::filesystem::path file : files) {
      // The name is built from the kind and the bare file name, so a figure has to lie directly in
      // the folder of its kind.
      const Figure* figure = LoadFigure(kind + "/" + file.stem().string());
      ASSERT_TRUE(figure) << RecentLog().back();
      for (const Figure::Part& part : figure->parts) EXPECT_TRUE(part.sprite) << file;
      for (const std::string& clip : clips) EXPECT_TRUE(figure->rig->FindClip(clip)) << file << clip;
    }
  }
}

}  // namespace
}  // namespace lw
