/*
 * Checks how the shelter's texts are chosen: by the system language at the start, then by the
 * player's own choice, which is kept across a restart. Lookups go through static functions but
 * need a started game.
 */
#include "shelter/framework/application_language.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

TEST(ApplicationLanguage, FollowsTheSystemLanguage) {
  // Bare "zh" and the unsupported "ar" both fall back on the English text.
  const std::pair<std::string, std::string> cases[] = {{"zh-CN", "3级"}, {"zh-TW", "3级"}, {"zh", "Lv. 3"},
                                                       {"fr", "Niv. 3"}, {"de", "St. 3"},  {"ru", "Ур. 3"},
                                                       {"ja", "Lv.3"},   {"ar", "Lv. 3"}};
  for (const auto& [tag, text] : cases) {
    test::TestShelter game({.language = tag});
    game.Start();
    EXPECT_EQ(Texts::Text_LevelDes(3), text) << tag;
  }
}

TEST(ApplicationLanguage, AChoiceAppliesAtOnceAndOutlastsARestart) {
  test::TestShelter game;
  game.Start();
  Texts::ChangeLanguage(LanguageId::Chinese);
  EXPECT_EQ(game.hub().GetResName(ObjCate::Water), "水");
  // A first byte of 0x80 or more means the name isn't ASCII. The cast is needed because char may
  // be signed.
  EXPECT_GE(static_cast<unsigned char>(game.hub().roleName.GetRandomName(Gender::Female).front()), 0x80);
  game.QuitAndRestart();
  EXPECT_EQ(game.hub().GetFloorName(FloorCate::RadioTower), "无线电塔");
}

TEST(ApplicationLanguage, AMissingTextOrArgumentIsLoggedAndNotFatal) {
  test::TestShelter game;
  game.Start();
  // The key itself stands in for a missing text, and a pattern without its argument is returned
  // unfilled.
  EXPECT_EQ(Texts::GetObjName(5), "Text_Name_5");
  EXPECT_TRUE(RecentLogContains("error: missing text Text_Name_5"));
  EXPECT_EQ(Texts::Text_LevelDes(), "Lv. {0}");
  EXPECT_TRUE(RecentLogContains("Text_LevelDes does not fit"));
}

}  // namespace
}  // namespace lw::shelter
