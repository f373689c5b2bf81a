/*
 * Checks text from the characters up to the pixels: the choice of faces, shaping, line breaks,
 * fitting, markup and the atlas that glyphs are packed into. Most tests draw a single label and
 * measure its ink, with y growing upwards. Shaping and line breaking are also called directly,
 * without a label, where the order of glyphs or the ends of lines matter. The atlas is shared
 * state, and two tests watch what it holds or whether it was emptied.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/fonts.h"
#include "engine/render/line_breaks.h"
#include "engine/run_state.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/composition.h"
#include "support/pixels.h"
#include "support/test_platform.h"

namespace lw::test {
namespace {

class TextTest : public testing::Test {
 protected:
  Text& Label(std::string words, TextStyle style = {.size = 60}, Vec2 size = {400, 100}) {
    return root.AddChild("label").Sized(size.x, size.y).Add<Text>(std::move(words), style);
  }

  // Takes the same two steps for each sample: a face is chosen for every character first, because
  // shaping needs the faces as input.
  static std::vector<ShapedGlyph> Shape(std::u32string_view words, bool rightToLeft = false) {
    const std::vector<std::uint32_t> codes(words.begin(), words.end());
    std::vector<Face> faces;
    std::vector<ShapedGlyph> glyphs;
    RunState<Fonts>().ChooseFaces(codes, Face::Main, faces);
    RunState<Fonts>().Shape(codes, faces, rightToLeft, glyphs);
    return glyphs;
  }

  TestPlatform platform;
  Object& root = Stage::Current().AddRoot("Main");
};

TEST_F(TextTest, AWindowThatGrowsPreparesItsGlyphsOnce) {
  Label("Hire", {.size = 20});
  root.Add<RestingDetail>();
  const auto packedAfterDrawingAt = [this](float scale) {
    // Composition and draw list are new for each scale, so the atlas is what carries over from one
    // drawing to the next.
    root.SetScale(scale);
    Composition composition;
    DrawList list;
    composition.Compose(Stage::Current().root());
    composition.Draw(list);
    return TheAtlas().pages().front()->boxes().size();
  };
  const std::size_t packed = packedAfterDrawingAt(0.1F);
  EXPECT_GT(packed, 4U);
  // The scales rise past full size and settle back, like a window that pops up. Even the first
  // drawing, at a tenth of the size, must have packed what the later ones need.
  for (const float scale : {0.3F, 0.7F, 1.1F, 1.0F}) EXPECT_EQ(packedAfterDrawingAt(scale), packed) << scale;
}

TEST_F(TextTest, CapitalsSitInTheMiddleOrAgainstTheChosenEdges) {
  // These characters have no descenders, so the middle of their ink can be compared with the
  // middle of the 400 by 100 label.
  EXPECT_LE(glm::distance(Inked(DrawAlone(Label("H0H"))).Center(), Vec2(200, 50)), 1);
  const TextStyle corner{.size = 30, .align = Align::Right, .valign = VAlign::Top};
  const Rect ink = Inked(DrawAlone(Label("H0H", corner)));
  EXPECT_NEAR(ink.max.x, 398, 2);
  EXPECT_NEAR(ink.max.y, 94, 4);
}

TEST_F(TextTest, OutlinesSurroundTheLettersAndNeverCoverThem) {
  const Bitmap plain = DrawAlone(Label("Will"));
  const Bitmap outlined = DrawAlone(Label("Will", {.size = 60, .outline = 12, .outlineColor = {1, 0, 0}}));
  // An equal count of white pixels shows that the red outline stays behind the letters. It adds 12
  // on each side, 24 in width.
  EXPECT_NEAR(Count(outlined, kWhite), Count(plain, kWhite), 10);
  EXPECT_NEAR(Inked(outlined).Size().x, Inked(plain).Size().x + 24, 2);
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenEvenThatFails) {
  Text& text = Label("Level", {.size = 60}, {200, 100});
  EXPECT_EQ(text.FittedSize(), 60);
  text.SetText("Level 1000");
  EXPECT_FALSE(text.Overflows());
  EXPECT_NEAR(Inked(DrawAlone(text)).Size().x, 197, 3);
  text.object().Sized(100, 100);
  EXPECT_TRUE(text.Overflows());
  // Shrinking stops at half the style's size, 30 of 60, and from there on the text overflows.
  EXPECT_EQ(text.FittedSize(), 30);
}

TEST_F(TextTest, AWrappedTextFitsTheHeightThatItAsksFor) {
  Text& text =
      Label("Managers keep the mine running while you are away", {.size = 30, .wrap = true}, {300, 0});
  // The label starts with no height at all, so the preferred height has to follow from the width
  // alone.
  text.object().Sized(300, text.PreferredSize().y);
  EXPECT_EQ(text.FittedSize(), 30);
  EXPECT_EQ(text.LineCount(), 3);
  text.object().Sized(300, 60);
  EXPECT_FALSE(text.Overflows());
  // Smaller letters put more words on a line, so shrinking to the height of 60 also takes the text
  // from three lines to two.
  EXPECT_EQ(text.LineCount(), 2);
}

TEST(LineBreaks, FallBetweenWordsAndIdeographsButNotBeforeTheirMarks) {
  const std::pair<std::u32string, std::u32string> cases[] = {
      {U"ab cd  ef", U"ab|cd|ef|"},         {U"a\n\nb\n", U"a||b||"},
      {U"abcdef g", U"abcd|ef g|"},         {U"ab-cde", U"ab-|cde|"},
      {U"一二三四。五", U"一二三|四。五|"}, {U"一二三（四）", U"一二三|（四）|"},
      {U"一二100%", U"一二|100%|"}};
  for (const auto& [text, expected] : cases) {
    std::vector<TextLine> lines;
    // Each character is 1 wide and a line holds 4. "ab cd" would need 5 and breaks at the space,
    // which belongs to neither line. The full stop in the first Chinese case may not begin a line,
    // so it takes the character before it along.
    BreakLines(std::vector<std::uint32_t>(text.begin(), text.end()), std::vector(text.size(), 1.0F), 4,
               LongWords::Split, lines);
    std::u32string broken;
    for (const TextLine& line : lines) broken += text.substr(line.first, line.end - line.first) + U'|';
    EXPECT_EQ(broken, expected);
  }
}

TEST_F(TextTest, MarkupColoursAStretchAndLeavesRoomForPictures) {
  Text& text = Label("<color=#ff0000>H<color=#00ff00>H</color>H</color><quad name=x size=40 width=1/>H");
  EXPECT_EQ(text.Caption(), "HHHH");
  const Bitmap frame = DrawAlone(text);
  // The inner closing tag brings back red, not the default colour, so two letters are red and one
  // is green.
  EXPECT_NEAR(Count(frame, kRed), 2.0 * Count(frame, kGreen), 200);
  ASSERT_EQ(text.QuadRects().size(), 1U);
  const Rect quad = text.QuadRects()[0];
  EXPECT_NEAR(quad.Size().x, 40, 0.01F);
  // Picture rectangles are measured from the middle of the label, and adding 200 turns them into
  // bitmap positions. The one white letter must lie wholly to the right of the picture.
  EXPECT_GT(Count(frame, kWhite, {{200 + quad.max.x, 0}, {400, 100}}), 500);
  EXPECT_EQ(Count(frame, kWhite, {{0, 0}, {200 + quad.max.x, 100}}), 0);

  // Bad input is kept as text: the lone bytes are no valid UTF-8 and the last tag has no end. The
  // closing tag without an opening one is dropped.
  text.SetText("1 < 2 \xE4\xFF</color><color=#12");
  EXPECT_EQ(text.Caption(), "1 < 2 \xE4\xFF<color=#12");
  EXPECT_FALSE(Inked(DrawAlone(text)).Empty());
}

TEST_F(TextTest, EveryScriptFindsAFaceAndChineseKeepsToOne) {
  for (const ShapedGlyph& glyph : Shape(U"Größe Шахта 矿井 こうざん 광산 منجم ×…")) {
    // Index 0 is the glyph that a font shows for characters it lacks.
    EXPECT_NE(glyph.index, 0U) << glyph.character;
  }
  for (const ShapedGlyph& glyph : Shape(U"金币，工人")) EXPECT_EQ(glyph.face, Face::Cjk);
}

TEST_F(TextTest, ArabicJoinsAndRunsLeftwardsAroundItsNumbers) {
  const std::vector<ShapedGlyph> glyphs = Shape(U"ممم 12", true);
  std::vector<int> order;
  for (const ShapedGlyph& glyph : glyphs) order.push_back(glyph.character);
  // Glyphs come in the order they are seen from left to right. The number keeps its own direction,
  // 4 before 5, and stands left of the letters, which run from 2 back to 0.
  ASSERT_EQ(order, (std::vector{4, 5, 3, 2, 1, 0}));
  // The same letter ends the word in one place and begins it in the other, so joining must give it
  // two different shapes.
  EXPECT_NE(glyphs[3].index, glyphs[5].index);
}

TEST_F(TextTest, LooksTheSameAfterTheAtlasWasEmptied) {
  Text& text = Label("12.4K", {.size = 60, .outline = 6});
  const Bitmap before = DrawAlone(text);
  const int generation = TheAtlas().generation();
  // Large bitmaps crowd the atlas and many frames let its contents grow old. Without a new
  // generation the comparison below would prove nothing, hence the assertion before it.
  for (int i = 0; i < 17; ++i) TheAtlas().Add(Bitmap(1000, 1000));
  for (int frame = 0; frame < 2000; ++frame) TheAtlas().BeginFrame();
  ASSERT_NE(TheAtlas().generation(), generation);
  EXPECT_TRUE(DrawAlone(text).pixels == before.pixels);
}

}  // namespace
}  // namespace lw::test
