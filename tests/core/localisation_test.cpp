/*
 * Follows a text from the localisation document to the screen: choosing the language, looking up a
 * key, filling placeholders and laying out images inside the text. Most tests override the
 * document on a new platform or engine before the first lookup, since that lookup depends on both
 * the language and the document. One test reads the shipped document instead and compares its two
 * languages.
 */
#include <gmock/gmock.h>

#include "core/app_utils.h"
#include "core/big_number.h"
#include "core/config_file_mgr.h"
#include "core/errors.h"
#include "core/i18n.h"
#include "core/text_pic.h"
#include "core/xml_manager.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kDocument[] = "Config/LocalizeXML.xml";
// OnlyChinese exists in one language alone, so finding it tells which one was loaded. The XML
// comment must not be taken for an entry.
constexpr char kTexts[] =
    "<language><English><!-- note --><Hello>Hi {0}</Hello></English>"
    "<Chinese><Hello>你好{0}</Hello><OnlyChinese>有</OnlyChinese></Chinese></language>";

TEST(Localisation, OnlySimplifiedChineseGetsChineseAndOnlyArabicItsFont) {
  // Traditional Chinese falls back to English just as French does; Arabic also gets English text
  // but with its own font.
  for (const std::string language : {"zh-CN", "zh-TW", "ar", "fr"}) {
    test::TestEngine engine({.language = language});
    Assets().Override(kDocument, kTexts);
    Object& label = engine.AddRoot();
    const Text& text = label.Add<Text>();
    label.Add<i18n>("Hello");
    EXPECT_EQ(text.text(), language == "zh-CN" ? "你好{0}" : "Hi {0}");
    EXPECT_EQ(text.font() == "arabicfont", language == "ar");
    EXPECT_EQ(ConfigFileMgr::GetContentByKey("OnlyChinese").has_value(), language == "zh-CN");
  }
}

TEST(Localisation, WhatIsMissingIsLoggedOnceAndShowsEmpty) {
  test::TestEngine engine;
  // Clears what the start of the engine may have logged, because the list below must match
  // exactly. Three lookups of two keys leave two entries, one for each key.
  ClearRecentLog();
  EXPECT_EQ(Localize("NoSuchKey") + Localize("NoSuchKey", 1), "");
  engine.AddRoot().Add<i18n>("TimeS");
  EXPECT_THAT(RecentLog(), testing::ElementsAre(HasSubstr("missing text \"NoSuchKey\""),
                                                HasSubstr("content missing TimeS")));
}

TEST(Localisation, ABrokenDocumentIsAnErrorThatNamesThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"<language><English><Twice/><Twice/></English></language>", "Twice is repeated"},
      {"<language>\n<English>\n</language>", "LocalizeXML.xml, line 3"},
      {"<other/>", "root element"},
      {nullptr, "LocalizeXML.xml is missing"}};
  for (const auto& [document, message] : cases) {
    const test::TestPlatform platform;
    document ? Assets().Override(kDocument, document) : Assets().Hide(kDocument);
    EXPECT_THAT([] { return Localize("Twice"); }, ThrowsMessage<ConfigError>(HasSubstr(message)));
  }
}

TEST(Localisation, FillsPlaceholdersOnceAndLeavesTheRest) {
  const test::TestPlatform platform;
  // Argument 0 is itself the text {1} and must come out as it is, which shows that inserted text
  // is not scanned again. The float prints as 0.1, without the digits it would gain as a double.
  EXPECT_EQ(FillPlaceholders("{1} {0} {1} {2} {3}", {"{1}", 2, 0.1F, BigNumber(1500)}), "2 {1} 2 0.1 1.50K");
  // Doubled braces give single ones and are not filled. A number beyond the arguments, a name, an
  // empty pair and a lone brace stay as they are.
  EXPECT_EQ(FillPlaceholders("{{0}} {5} {x} {} {", {1}), "{0} {5} {x} {} {");
}

TEST(Localisation, BothShippedLanguagesHaveTheSameKeysAndPlaceholders) {
  const test::TestPlatform platform;
  const auto outline = [](const char* language) {
    std::set<std::string> keys;
    const pugi::xml_node texts = XmlManager::Root("LocalizeXML", "language").child(language);
    for (const auto& [key, text] : XmlManager::ReadEntry("LocalizeXML", texts)) {
      keys.insert(key);
      for (const char* placeholder : {"{0}", "{1}", "{2}", "{3}"}) {
        // Adds the key joined with the placeholder, so a translation that lost its {1} makes the
        // sets differ even though both have the key. Repeats within a text do not count.
        if (text.find(placeholder) != text.npos) keys.insert(key + placeholder);
      }
    }
    return keys;
  };
  EXPECT_THAT(outline("Chinese"), testing::ContainerEq(outline("English")));
}

TEST(TextPic, ShowsOneImageForEachTagAndHidesTheSpareOnes) {
  test::TestEngine engine;
  TextPic& text = engine.AddRoot().Add<TextPic>(AppUtils::GetImageStr("icon_diamond", 30) + " for " +
                                                AppUtils::GetImageStr("icon_currency", 44));
  // Has to stop the test on failure, as the pool is indexed next.
  ASSERT_EQ(text.m_ImagesPool.size(), 2U);
  const Image& first = *text.m_ImagesPool[0];
  const Image& second = *text.m_ImagesPool[1];
  DrawList list;
  engine.Draw(list);
  EXPECT_EQ(second.object().size(), Vec2(44));
  EXPECT_GT(second.object().position().x, first.object().position().x + 44);

  // One tag now needs one image: the first is reused at the new size, while the second stays in
  // the pool, disabled, so both references remain valid.
  text.SetText(AppUtils::GetImageStr("icon_currency", 20));
  EXPECT_EQ(first.object().size(), Vec2(20));
  EXPECT_TRUE(first.enabled());
  EXPECT_FALSE(second.enabled());
}

}  // namespace
}  // namespace lw
