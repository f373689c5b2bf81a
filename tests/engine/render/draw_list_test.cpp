/*
 * Draws small scenes without a window and checks them by counting pixels of exact colours. Each
 * test fills the draw list, rasterizes it and looks at the resulting bitmap. Pictures reach the
 * list through a shared atlas, so the tests also cover its spilling, its shrinking and pictures
 * whose pixels are made later. Canvas y runs upwards.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/rasterizer.h"
#include "engine/render/renderer.h"
#include "support/pixels.h"
#include "support/test_platform.h"

namespace lw::test {
namespace {

class DrawListTest : public testing::Test {
 protected:
  TestPlatform platform;
  DrawList list;
};

TEST_F(DrawListTest, PicturesStandUprightAndNeighboursInTheAtlasDoNotBleed) {
  list.AddSprite({}, Quarters(), {{0, 0}, {400, 400}});
  list.AddSprite({}, MakeSprite("blue", Bitmap(6, 6, kBlue)), {{400, 0}, {700, 400}});
  const Bitmap frame = Rasterize(list);
  EXPECT_EQ(PixelAt(frame, 0, 399), kRed);
  EXPECT_EQ(PixelAt(frame, 399, 399), kGreen);
  EXPECT_EQ(PixelAt(frame, 0, 0), kBlue);
  EXPECT_EQ(PixelAt(frame, 399, 0), kWhite);
  // The exact area shows that no edge pixel took colour from the neighbouring picture. The region
  // starts at x = 400 because the first picture has blue of its own.
  EXPECT_EQ(Count(frame, kBlue, {{400, 0}, kScreenSize}), 300 * 400);
}

TEST_F(DrawListTest, BlendsTonesAndClipsShareOneDrawCall) {
  const Sprite green = MakeSprite("green", Bitmap(4, 4, kGreen));
  const auto cell = [](float i) { return Rect{{i * 10, 0}, {i * 10 + 10, 10}}; };
  // A red ground under all the cells, which the blended results depend on.
  list.AddRect({}, {{0, 0}, {100, 10}}, {Color::Hex(0xFF0000)});
  list.AddSprite({.alpha = 0.5F}, green, cell(0));
  list.AddSprite({}, green, cell(1), {.blend = Blend::Additive});
  list.AddSprite({}, green, cell(2), {.tone = Tone::Grey});
  list.AddSprite({}, green, cell(3), {Color::Hex(0x0000FF), Blend::Normal, Tone::Silhouette});
  // The clip lies wholly outside the cell, so the ground must stay red there.
  list.AddSprite({.clip = cell(5)}, green, cell(4));
  EXPECT_EQ(list.DrawCalls(), 1);

  const Bitmap frame = Rasterize(list);
  // Half green over red gives 127, 128, 0, and green added to red gives yellow. The silhouette
  // keeps only the picture's shape and takes the blue tint.
  const Pixel expected[] = {{127, 128, 0, 255}, {255, 255, 0, 255}, {149, 149, 149, 255}, kBlue, kRed};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Count(frame, expected[i], cell(i)), 100) << i;
}

TEST_F(DrawListTest, ClippingCutsATurnedPictureWithoutMovingIt) {
  // Mirrored as well as turned by 30 degrees, so the cut edges run aslant through the picture.
  Surface turned{Affine::From({200, 200, 0}, {0, 0, 30}, {-1, 1, 1})};
  const Rect area{{-150, -150}, {150, 150}};
  list.AddSprite(turned, Quarters(), area);
  const Bitmap whole = Rasterize(list);
  turned.clip = {{60, 70}, {330, 350}};
  list.Clear();
  list.AddSprite(turned, Quarters(), area);
  const Bitmap cut = Rasterize(list);

  EXPECT_EQ(Inked(cut), turned.clip);
  for (const Pixel color : {kRed, kGreen, kBlue, kWhite}) {
    // Equal amounts of each colour inside the clip mean that the picture was cut and not squeezed
    // or shifted. The 5 allows for rounding along the slanted edges.
    EXPECT_NEAR(Count(cut, color), Count(whole, color, turned.clip), 5);
  }
}

TEST_F(DrawListTest, AShrunkPictureIsAveragedAndAnEnlargedOneHasNoDarkFringe) {
  Bitmap stripes(129, 129);
  // 129 is divisible by 3, so every row starts at the same phase and the pixels form upright
  // stripes.
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 3) stripes.pixels[i] = kWhite;
  const Sprite sprite = MakeSprite("stripes", stripes);
  list.AddSprite({}, sprite, {{0, 0}, {11, 11}});
  list.AddRect({}, {{100, 0}, {700, 600}}, {});
  list.AddSprite({}, sprite, {{100, 0}, {700, 600}});
  const Bitmap frame = Rasterize(list);
  // A third of the columns is white, so an average is 255 / 3 = 85. Picking single columns would
  // give 0 or 255.
  for (int x = 0; x < 11; ++x) EXPECT_NEAR(PixelAt(frame, x, 5).r, 85, 25);
  // The enlarged stripes lie on white. Dark colour leaking in from the gaps between them would
  // lower this count.
  EXPECT_EQ(Count(frame, kWhite), 600 * 600);
}

TEST_F(DrawListTest, AFullAtlasSpillsAndLaterKeepsOnlyWhatIsInUse) {
  Sprite last;
  for (int i = 0; i < 17; ++i) {
    last = MakeSprite("large", Bitmap(1000, 1000, i < 16 ? kRed : kGreen));
    list.AddSprite({}, last, {{0, 0}, {600, 600}});
  }
  const Sprite backdrop = MakeSprite("backdrop", Bitmap(5000, 1000, kBlue));
  list.AddSprite({}, backdrop, {{0, 600}, {5000, 700}});
  // The pictures do not fit on one page, and a change of page breaks the batch.
  EXPECT_EQ(list.DrawCalls(), 3);
  // Of the backdrop's 5000 units only the canvas width of 720 shows.
  EXPECT_EQ(Count(Rasterize(list), kBlue), 720 * 100);

  // Only the last picture is drawn from here on, which lets the atlas give up the room of the
  // others.
  for (int frame = 0; frame < 2000; ++frame) {
    list.Clear();
    list.AddSprite({}, last, {{0, 0}, {600, 600}});
  }
  EXPECT_EQ(TheAtlas().pages().size(), 1U);
  // The sprite made before the shrinking must still find its own pixels.
  EXPECT_EQ(Count(Rasterize(list), kGreen), 600 * 600);
}

TEST_F(DrawListTest, PicturesMadeLaterOnManyThreadsLandInTheirOwnPlaces) {
  for (int i = 0; i < 20; ++i) {
    const int side = 10 + i;
    // Captures by value, since it runs after this round's variables are gone.
    const auto make = [=] { return Bitmap(side, side, i % 2 == 0 ? kRed : kBlue); };
    list.AddRegion({}, TheAtlas().AddLater(side, side, make), {{i * 20, 0}, {i * 20 + 10, 10}}, {});
  }
  // A file that turns out damaged gives other pixels than it promised.
  const auto damaged = [] { return Bitmap(50, 50, kGreen); };
  list.AddRegion({}, TheAtlas().AddLater(5, 5, damaged), {{0, 50}, {10, 60}}, {});
  // Has to come before rasterizing, as the pixels do not exist until then.
  TheAtlas().Finish(4);
  const Bitmap frame = Rasterize(list);
  // Ten pictures of each colour, drawn at 10 by 10.
  EXPECT_EQ(Count(frame, kRed), 1000);
  EXPECT_EQ(Count(frame, kBlue), 1000);
  EXPECT_EQ(Count(frame, kGreen), 0);
}

TEST_F(DrawListTest, AScreenshotHoldsTheFrameOrSaysWhyNot) {
  const TemporaryFolder folder;
  list.AddRect({}, {{0, 0}, kScreenSize}, {Color::Hex(0x0000FF)});
  list.AddRect({}, {{0, 0}, {720, 640}}, {Color::Hex(0xFF0000)});
  SaveScreenshot(list, folder.Path() / "shot.png");
  const Bitmap shot = LoadPng(folder.Path() / "shot.png").value();
  EXPECT_EQ(shot.At(0, 0), kBlue);
  // The image's last row is the canvas's bottom, where the red half lies.
  EXPECT_EQ(shot.At(719, 1279), kRed);
  // On Linux this device can be opened but refuses every write, while the path below fails at
  // opening.
  EXPECT_THROW(SaveScreenshot(list, "/dev/full"), std::runtime_error);
  EXPECT_THROW(SaveScreenshot(list, folder.Path() / "nowhere/shot.png"), std::runtime_error);
}

TEST_F(DrawListTest, SpritesComeFromTheIndexAndFaultsAreLoggedOnce) {
  // The entries are out of order, one name contains a space, and one line is too short and has to
  // be skipped and logged.
  Assets().Override("pictures/test.index", "Test/b 30 20 1 2 3 4\nTest/torn 30\nTest/a b 8.5 8 0 0 0 0\n");
  const std::vector<Sprite> sprites = LoadSprites("Test/");
  ASSERT_EQ(sprites.size(), 2U);
  EXPECT_EQ(sprites[0].Name(), "a b");
  EXPECT_EQ(sprites[1], LoadSprite("Test/b"));
  EXPECT_EQ(sprites[1].Size(), Vec2(30, 20));
  EXPECT_EQ(sprites[1].Border().top, 2);
  EXPECT_TRUE(RecentLogContains("Test/torn 30"));

  ClearRecentLog();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(LoadSprite("Test/none"));
    // The index knows Test/b but there is no picture behind it, which shows only when it is drawn.
    list.AddSprite({}, sprites[1], {{0, 0}, {30, 20}});
  }
  EXPECT_EQ(RecentLog().size(), 2U);
  EXPECT_TRUE(RecentLogContains("missing picture Test/none"));
  EXPECT_TRUE(RecentLogContains("missing picture Test/b"));
}

TEST(Letterbox, CentresTheLargestCanvasThatFits) {
  // The height limits the first: 640 / 1280 = 0.5, so the width is 360 and (1000 - 360) / 2 = 320
  // stays free on each side. The second leaves 120 spare in height, 60 at each end.
  EXPECT_EQ(Letterbox({1000, 640}), (Rect{{320, 0}, {680, 640}}));
  EXPECT_EQ(Letterbox({720, 1400}), (Rect{{0, 60}, {720, 1340}}));
}

}  // namespace
}  // namespace lw::test
