// The shelter game played from a new start, by taps alone.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "shelter/application_manager.h"
#include "support/game_driver.h"
#include "support/process.h"

namespace lw::test {
namespace {

// A driver that has already started the game when its constructor returns. Press also checks the
// layout of the whole stage, so each test that taps through it looks for words that don't fit.
class ShelterGame : public GameDriver {
 public:
  explicit ShelterGame(std::string language = "en")
      : GameDriver({.scene = "Shelter", .language = std::move(language)}) {
    Start();
  }

  // Taps as soon as that is possible, and lets what it opens or closes fade.
  void Press(std::string_view name) {
    TapWhenReady(name);
    // The check below must see the screen after the fade, not in the middle of it.
    Wait(0.4);
    for (Text* text : stage().FindAll<Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->object().Path() << ": " << text->text();
    }
  }
  // Taps the row of a list that shows these words.
  void PressRow(std::string_view words) {
    // Looks at the rows, then drags the list by 80 and looks again, 20 times at most. A row that
    // matches but starts at a y under 260 is passed over, and the dragging goes on until it has
    // moved.
    for (int drags = 0; drags < 20; ++drags) {
      for (const ScreenItem& item : Screen()) {
        const bool inList = item.path.find("/list/") != std::string::npos;
        if (!inList || item.text.find(words) == std::string::npos || item.rect.min.y < 260) continue;
        Tap(item.rect.Center());
        return Wait(0.4);
      }
      Drag({360, 400}, {360, 480});
      Wait(2);
    }
    // Ends only this method. The test that called it goes on and fails.
    FAIL() << "no row shows " << words << "\n" << Describe();
  }
  void Unlock(int floor) {
    Reach(floor);
    Press(fmt::format("floor{}", floor));
    Press("btn_unlock");
  }
  void Reach(int floor) {
    // Stops as soon as the floor can be tapped. After 20 drags it returns without a complaint, and
    // the caller's next tap has to find out.
    for (int drags = 0; drags < 20 && !CanTap(fmt::format("floor{}", floor)); ++drags) {
      Drag({40, 400}, {40, 700});
    }
  }
  void OpenFirstSurvivor() {
    Press("btn_role");
    Press("RoleScrollCell");
  }
};

// A save file as a tool other than the game reads it.
std::string SavedValue(const std::filesystem::path& folder, std::string_view file, const char* xpath,
                       std::string_view key) {
  // openssl takes the key as hexadecimal digits, two for each character: "a1" becomes "6131".
  std::string hexKey;
  for (const char digit : key) hexKey += fmt::format("{:02x}", int{digit});
  const std::string path = (folder / file).string() + ".xml";
  // The file is expected to be base64 on a single line, which is what -a with -A reads. ECB needs
  // no initialization vector, so the key is enough.
  Process openssl(
      {"/usr/bin/env", "openssl", "enc", "-d", "-aes-256-ecb", "-a", "-A", "-K", hexKey, "-in", path});
  pugi::xml_document document;
  // If decryption fails, this marks the test as failed but goes on, and the query then runs on an
  // empty document.
  EXPECT_TRUE(document.load_string(openssl.Finish().out.c_str())) << file;
  // Numbers come out as text too, so a count() is compared with "0" or "1".
  return pugi::xpath_query(xpath).evaluate_string(document);
}

TEST(ShelterPlay, FromTheFirstRecruitToAForgedWeaponAndBackAfterARestart) {
  ShelterGame game;
  game.Press("floor0");
  game.Press("btn_search");
  // Taken before the restart and used until the end, where the new game's screen must show the
  // same name.
  const auto record = shelter::Hub().s_roleData.l_roleData.at(0);
  const std::string survivor = fmt::format("survivors/{}_{}", record->roleID.oID, record->roleID.pID);

  game.Unlock(1);
  EXPECT_EQ(game.TextOf("elec/number"), "900/2000");
  EXPECT_EQ(game.TextOf("person/number"), "1/2");

  game.Wait(6);
  game.Press(survivor);
  game.PressRow("Power Plant");
  // The two waits come in this order to prove that the survivor travels first and works
  // afterwards.
  ASSERT_TRUE(game.WaitUntil([&] { return record->roleState == shelter::RoleState::InElevator; }));
  ASSERT_TRUE(game.WaitUntil([&] { return record->roleState == shelter::RoleState::Harvest; }));
  game.Press("floor1");
  game.Wait(1.5);
  // The harvest brought 100, from 900 to 1000.
  EXPECT_EQ(game.TextOf("elec/number"), "1000/2000");

  game.Press(survivor);
  EXPECT_EQ(record->level, 2);
  game.Press("floor1");
  game.Press("floorInfoPanel/btn_upgrade");
  game.Press("upgradePanel/btn_upgrade");
  // The upgrade leaves 80 less than the 1000 before it, and doubles the capacity from 2000 to
  // 4000.
  EXPECT_EQ(game.TextOf("elec/number"), "920/4000");
  game.Press("btnClose");

  for (const int floor : {2, 3, 4}) game.Unlock(floor);
  game.Press("btn_misson");
  game.OpenFirstSurvivor();
  game.Press("btn_assign");
  game.PressRow("Workshop");
  game.Press("floor4");
  game.Press("btn_forge");
  game.PressRow("Machete");
  // The survivor must reach the workshop and work there before the floor is pressed to collect the
  // weapon.
  ASSERT_TRUE(game.WaitUntil([&] { return record->roleState == shelter::RoleState::InElevator; }));
  ASSERT_TRUE(game.WaitUntil([&] { return record->roleState == shelter::RoleState::Harvest; }));
  game.Press("floor4");

  game.OpenFirstSurvivor();
  // Read before the weapon is chosen, because only the change is checked and not a fixed number.
  const std::string attackBefore = game.TextOf("survivorPanel/t_attack");
  game.Press("survivorPanel/btn_weapon");
  game.PressRow("Machete");
  const std::string attack = game.TextOf("survivorPanel/t_attack");
  EXPECT_NE(attack, attackBefore);
  const std::string stock = game.TextOf("elec/number");
  EXPECT_EQ(stock, "1270/4000");

  // The files are read between Reopen and Start, so they hold what the first game left and nothing
  // of the second.
  game.Reopen();
  const auto saved = [](std::string_view file, const char* xpath) {
    return SavedValue(DataDir(), file, xpath, AppSettings().GetString("shelter_key"));
  };
  EXPECT_EQ(saved("shelterdata", "/shelterdata/floordatalist/floordata[floorindex=1]/level"), "2");
  EXPECT_EQ(saved("shelterdata", "//floordata[rolelist/objectid]/cate"), "WeaponFactory");
  // XPath counts from 1, so this is the first slot. The weapon sits there, and therefore the
  // storehouse below must hold none of that id.
  EXPECT_EQ(saved("sroledata", "/sroledata/roledatalist/roledatanode/arrslot/sslotdata[1]/objid"), "2001000");
  EXPECT_EQ(saved("storehousedata", "count(/storehousedata/containslist/containsdata[id=2001000])"), "0");
  EXPECT_EQ(saved("storehousedata", "count(/storehousedata/containslist/containsdata[id=2031000])"), "1");
  EXPECT_EQ(saved("sradiotower", "/sradiotower/freecount"), "4");
  // The weapon has been collected, so the job of floor 4 names no object any more.
  EXPECT_EQ(saved("sforgedata", "/sforgedata/sforgenode/forgenode[floorindex=4]/objid"), "0");
  EXPECT_EQ(saved("sbuffdata", "count(/sbuffdata/buffdatalist)"), "1");

  game.Start();
  // Compared with what the screen showed before the restart. The survivor's attack is checked in
  // the same way further down.
  EXPECT_EQ(game.TextOf("elec/number"), stock);
  EXPECT_EQ(game.TextOf("person/number"), "1/6");
  game.OpenFirstSurvivor();
  EXPECT_EQ(game.TextOf("survivorPanel/t_title"), record->roleName);
  EXPECT_EQ(game.TextOf("survivorPanel/t_level"), "2/50");
  EXPECT_EQ(game.TextOf("survivorPanel/t_attack"), attack);
  game.Press("btnClose");
  game.Reach(4);
  game.Press("floor4");
  EXPECT_EQ(game.TextOf("t_crew"), "1/2");
}

TEST(ShelterPlay, EveryPanelHasItsWordsAndPicturesInEveryLanguage) {
  for (const char* language : {"zh-CN", "en", "fr", "de", "ru", "ja"}) {
    SCOPED_TRACE(language);
    // Without this, a complaint from one language would be blamed on the next.
    ClearRecentLog();
    // Built anew in each round, so every language begins with the first floor and no survivor.
    ShelterGame game(language);
    for (const char* tap : {"btn_role", "btnClose", "btn_bag", "btnClose", "floor0", "btn_search", "floor0",
                            "btnClose", "btn_shop", "btn_misson", "btn_bag", "btn_material", "btnClose"}) {
      game.Press(tap);
    }
    // The second row of taps needs floors 3 and 4, so they are unlocked first.
    for (const int floor : {1, 2, 3, 4}) game.Unlock(floor);
    for (const char* tap : {"floor4", "btn_forge", "ForgeScrollCell", "floor4", "btn_cancel", "btn_close",
                            "floor3", "btn_upgrade", "btnClose", "btn_role", "RoleScrollCell", "btn_armor",
                            "btnClose", "btn_role", "RoleScrollCell", "btn_assign"}) {
      game.Press(tap);
    }
    // The panels don't fail when something is absent, they only log it, so the log is searched for
    // these words.
    for (const char* complaint : {"missing text", "missing picture", "the sprite index has no"}) {
      EXPECT_FALSE(RecentLogContains(complaint)) << complaint;
    }
  }
}

}  // namespace
}  // namespace lw::test
