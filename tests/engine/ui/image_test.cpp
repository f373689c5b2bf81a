/*
 * Draws one image into a bitmap and judges it by the number of pixels of a colour, or by the
 * rectangle that its ink covers. The fixture supplies a 200 by 100 image, and a test changes its
 * fields and draws again. Taps are checked with Contains, whose points are measured from the
 * middle of the image, while ink rectangles start at its lower left corner.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/scene/stage.h"
#include "support/pixels.h"
#include "support/test_platform.h"

namespace lw::test {
namespace {

class ImageTest : public testing::Test {
 protected:
  TestPlatform platform;
  Image& image = Stage::Current().AddRoot("Main").AddChild("image").Sized(200, 100).Add<Image>();
};

TEST_F(ImageTest, IsSolidUntilGivenASpriteAndBlankWhenThatIsMissing) {
  EXPECT_EQ(Count(DrawAlone(image), kWhite), 200 * 100);
  image.SetSprite("no/such/picture");
  EXPECT_TRUE(Inked(DrawAlone(image)).Empty());
  EXPECT_TRUE(image.Contains({0, 0}));
}

// Red is the top left quarter of the sprite and y grows upwards, so a vertical fill of 0.25 shows
// the lowest 25 rows and no red. A radial fill starts at the top and runs clockwise, or the other
// way round when reversed.
TEST_F(ImageTest, FillsUncoverTheRightPart) {
  const struct {
    Fill fill;
    bool reversed;
    float amount;
    Rect shown;
    Pixel absent;
  } cases[] = {{Fill::Horizontal, false, 0.25F, {{0, 0}, {50, 100}}, kGreen},
               {Fill::Horizontal, true, 0.25F, {{150, 0}, {200, 100}}, kRed},
               {Fill::Vertical, false, 0.25F, {{0, 0}, {200, 25}}, kRed},
               {Fill::Radial, false, 0.25F, {{100, 50}, {200, 100}}, kWhite},
               {Fill::Radial, true, 0.5F, {{0, 0}, {100, 100}}, kGreen}};
  image.SetSprite(Quarters());
  for (const auto& [fill, reversed, amount, shown, absent] : cases) {
    image.fill = fill;
    image.fillReversed = reversed;
    image.fillAmount = amount;
    const Bitmap frame = DrawAlone(image);
    EXPECT_EQ(Inked(frame), shown);
    EXPECT_EQ(Count(frame, absent), 0);
  }
  // NaN compares false with every number, so a plain clamp to 0..1 would let it through.
  image.fillAmount = std::nanf("");
  EXPECT_TRUE(Inked(DrawAlone(image)).Empty());
}

TEST_F(ImageTest, SlicedCornersKeepTheirSizeAndShrinkInProportion) {
  image.SetSprite(Quarters({.left = 24, .top = 24, .right = 8, .bottom = 8}));
  EXPECT_EQ(Count(DrawAlone(image), kRed), 20 * 20);
  // The borders of 24 and 8 need 32 units. A width of 16 halves them in both directions, and the
  // red corner becomes 10 by 10.
  image.object().Sized(16, 100);
  EXPECT_EQ(Count(DrawAlone(image), kRed), 10 * 10);
}

TEST_F(ImageTest, TilesStartAtTheTopLeftAndAspectCanBeKept) {
  image.SetSprite(Quarters());
  image.tiled = true;
  // A tile measures 40 by 40. Five fill the width, and the third row is cut at half its height,
  // which still leaves its red upper half.
  EXPECT_EQ(Count(DrawAlone(image), kRed), 5 * 3 * 20 * 20);
  EXPECT_EQ(Inked(DrawAlone(image)), (Rect{{0, 0}, {200, 100}}));
  image.tiled = false;
  image.preserveAspect = true;
  EXPECT_EQ(Inked(DrawAlone(image)), (Rect{{50, 0}, {150, 100}}));
}

TEST_F(ImageTest, AMaterialGreysReplacesAndFillsAndItsCopyIsItsOwn) {
  const auto shared = std::make_shared<Material>(Material::kGreyShader);
  image.material = shared->Copy();
  image.material->SetTexture(Material::kMainTexture, MakeSprite("green", Bitmap(4, 4, kGreen)));
  image.material->SetFloat(Material::kProgress, 0.5F);
  EXPECT_EQ(Count(DrawAlone(image), {149, 149, 149, 255}), 100 * 100);
  EXPECT_FALSE(shared->GetTexture(Material::kMainTexture));
}

TEST_F(ImageTest, TapsCanPassThroughTransparentPixels) {
  Bitmap topLeft(2, 2);
  topLeft.At(0, 0) = kRed;
  image.SetSprite(MakeSprite("corner", topLeft));
  EXPECT_TRUE(image.Contains({50, 25}));
  image.alphaHitThreshold = 0.5F;
  // The picture's one opaque pixel covers the upper left quarter, x from -100 to 0 and y from 0 to
  // 50.
  EXPECT_TRUE(image.Contains({-50, 25}));
  EXPECT_FALSE(image.Contains({50, 25}));
  EXPECT_FALSE(image.Contains({-50, -25}));
}

}  // namespace
}  // namespace lw::test
