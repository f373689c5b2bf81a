/*
 * Checks how sheets expand into pictures and how those pictures are baked to PNG files. The sheet
 * tests wrap a fragment in <svg>, expand it against a small common document, and look at the index
 * text and the SVG strings in memory. The bake tests work in a temporary folder, and the first of
 * them runs the real converter, so rsvg-convert has to be on the PATH. Faults are matched by a
 * part of their message, which pins the wording that names the culprit.
 */
#include <gmock/gmock.h>

#include "art/bake.h"
#include "engine/platform/files.h"
#include "files.h"

namespace lw::tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The unused rectangle is here so that a test can see that definitions which nothing refers to
// stay out of a picture.
constexpr std::string_view kCommon = R"svg(<svg><defs>
  <linearGradient id="gold"><stop stop-color="yellow"/></linearGradient>
  <circle id="coin" r="4" fill="url(#gold)"/> <rect id="unused"/>
</defs></svg>)svg";

std::vector<Picture> Expand(const std::string& body) {
  return ExpandSheet("<svg>" + body + "</svg>", kCommon);
}

TEST(Sheet, AFamilyDrawsEachVariantWithItsOwnValuesAndTheNearestDefinitions) {
  const auto pictures = Expand(R"(
    <picture path="plain" size="8 6" border="1 2 3 4"><use href="#coin"/></picture>
    <family tint="red"> <variant id="1"/> <variant id="2" tint="blue"/>
      <defs><linearGradient id="gold"><stop stop-color="{tint}"/></linearGradient></defs>
      <picture path="coin/{id}" size="8 8" origin="4 3" density="1"><use href="#coin"/><text>x{id}</text></picture>
    </family>)");

  EXPECT_EQ(IndexOf(pictures), "plain 8 6 1 2 3 4\ncoin/1 8 8 0 0 0 0\ncoin/2 8 8 0 0 0 0\n");
  // No density is given, so the default of 2 turns 8 by 6 units into 16 by 12 pixels. The yellow
  // gradient arrives indirectly: the picture uses coin, and the fill of coin refers to gold.
  EXPECT_THAT(pictures[0].svg,
              AllOf(HasSubstr(R"(width="16" height="12")"), HasSubstr("yellow"), Not(HasSubstr("unused"))));
  // The origin 4 3 becomes the view box corner -4 -3. The family defines its own gold, which is
  // nearer than the common one, so the shared coin turns red.
  EXPECT_THAT(pictures[1].svg, AllOf(HasSubstr(R"(width="8" height="8" viewBox="-4 -3 8 8")"),
                                     HasSubstr(R"("red")"), Not(HasSubstr("yellow"))));
  EXPECT_THAT(pictures[2].svg, AllOf(HasSubstr(R"("blue")"), HasSubstr(">x2<")));
}

TEST(Sheet, AnInnerFamilyAddsPicturesAndAPresetLiesBetweenFamilyAndVariant) {
  const auto pictures = Expand(R"(
    <preset name="pirate" hat="tricorn" coat="red"/>
    <family hat="cap" coat="blue" boots="black"> <picture path="{hat}-{coat}-{boots}" size="8 8"/>
      <family> <variant like="pirate" coat="green"/> <picture path="card" size="8 8"/> </family>
    </family>)");
  // The inner family draws its own card before the outer family's picture. For the outer one, hat
  // goes from cap to the preset's tricorn, coat from blue through red to the variant's green, and
  // boots stays black.
  EXPECT_EQ(IndexOf(pictures), "card 8 8 0 0 0 0\ntricorn-green-black 8 8 0 0 0 0\n");
}

TEST(Sheet, AFaultIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<picture path="a" size="8 8"><g fill="{main}"/></picture>)", R"("a": no value for {main})"},
      {R"(<picture path="a" size="8 8"><use href="#hat"/></picture>)", "#hat"},
      {R"svg(<picture path="a" size="8 8"><g style="fill:url(#gold);stroke:url(#rim)"/></picture>)svg",
       "#rim"},
      {R"(<family><variant/><variant/><picture path="a" size="8 8"/></family>)", R"("a" is drawn twice)"},
      {R"(<family><picture path="a" size="8 8"/></family>)", "no <variant>"},
      {R"(<family like="ghost"><variant/></family>)", R"(no <preset> is named "ghost")"},
      {R"(<picture path="a" size="8"/>)", "2 numbers"},
      {R"(<picture path="a"/>)", "must be positive"},
      {R"(<picture path="a" size="8 8" border="5 0 5 0"/>)", "border"},
      {R"(<picture path="../a" size="8 8"/>)", "relative"},
      {"<circle/>", "<circle> does not belong"},
      {"\n\n<picture>", "line 3"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Expand(each.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

TEST(Bake, ConvertsOnlyWhatChangedOrIsMissing) {
  const TemporaryFolder folder;
  // The colour is spliced in between two raw strings, so it changes the dot and leaves the coin's
  // SVG as it was.
  const auto bake = [&](const std::string& colour) {
    return Bake(Expand(R"(<defs><circle id="dot" r="3" fill=")" + colour + R"("/></defs>
                          <picture path="in/dot" size="4 4"><use href="#dot"/></picture>
                          <picture path="coin" size="4 4"><use href="#coin"/></picture>)"),
                folder.Path() / "out", folder.Path() / "cache");
  };
  EXPECT_EQ(bake("red"), 2u);
  const std::string red = ReadFile(folder.Path() / "out/in/dot.png");
  EXPECT_EQ(bake("red"), 0u);
  EXPECT_EQ(bake("blue"), 1u);
  EXPECT_NE(ReadFile(folder.Path() / "out/in/dot.png"), red);
  // The cache still matches the coin here, so the missing PNG alone must cause the conversion.
  std::filesystem::remove(folder.Path() / "out/coin.png");
  EXPECT_EQ(bake("blue"), 1u);
}

TEST(Bake, TwoSheetsMayNotDrawTheSamePath) {
  const TemporaryFolder folder;
  const auto one = folder.Path() / "one.index", two = folder.Path() / "two.index";
  WriteFile(one, "a 1 1 0 0 0 0\nb 1 1 0 0 0 0\n");
  WriteFile(two, "c 1 1 0 0 0 0\nb 2 2 0 0 0 0\n");
  const auto check = [&] { CheckDistinct({one, two}); };
  // The sheets are named by their file names without the extension, and the differing sizes of b
  // play no part.
  EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr(R"("b" is drawn in sheets one and two)")));
}

}  // namespace
}  // namespace lw::tools
