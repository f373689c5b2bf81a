// Every text, picture, figure and sound that the shelter's code and tables can ask for exists.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/anim/skeleton_data.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "scenes/shelter/shelter_scene.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/language_manager.h"
#include "shelter/panels/widgets.h"
#include "support/test_shelter_world.h"

namespace lw::shelter {
namespace {

// The string literals of the shelter's sources that match. Those that the code goes on to add to are left
// out: they are completed while the scene is built.
std::set<std::string> Literals(const std::string& pattern) {
  // The outer brackets hold alternatives together and make the text between the quotes group 1.
  // The lookahead drops a literal that is followed by a space and a plus sign.
  const std::regex literal('"' + ('(' + pattern) + R"re()"(?! \+))re");
  std::set<std::string> found;
  for (const char* folder : {LODEWORKS_SOURCES "/shelter", LODEWORKS_SOURCES "/scenes/shelter"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      const std::string source = ReadFile(file.path()).value();
      for (std::sregex_iterator match(source.begin(), source.end(), literal), end; match != end; ++match)
        found.insert((*match)[1]);
    }
  }
  // An empty result would let every later check pass without testing anything, so a wrong folder
  // or pattern has to fail here.
  EXPECT_THAT(found, testing::Not(testing::IsEmpty())) << pattern;
  return found;
}

std::set<int> ConfiguredObjects(const ApplicationManager& hub) {
  // These two are added by hand, as the loops below gather their IDs from the tables alone.
  std::set<int> ids{static_cast<int>(ObjCate::Bandage), static_cast<int>(ObjCate::Disinfectant)};
  for (const auto& weapon : hub.equipData.weaponNodes) ids.insert(weapon.weaponID);
  for (const auto& armour : hub.equipData.equipNodes) ids.insert(armour.equipID);
  for (const auto& role : hub.roleData.l_role) ids.insert(role.roleID);
  for (const auto& recipe : hub.forgeData.forgeNodes) {
    ids.insert({recipe.designDrawID, recipe.objID});
    // The x of a material is its object ID. The set removes the repeats between recipes.
    for (const auto material : recipe.materials) ids.insert(material.x);
  }
  return ids;
}

// Whatever is asked for in vain is logged.
void ExpectNoComplaints() {
  for (const std::string& line : RecentLog())
    EXPECT_FALSE(line.starts_with("error") || line.starts_with("warning")) << line;
  // Clearing the log makes the next call report only what was logged since this one.
  ClearRecentLog();
}

TEST(ShelterResources, AllThatTheCodeAndTheTablesNameExistInEveryLanguage) {
  // Entries left by earlier tests in the same process must not count against this one.
  ClearRecentLog();
  test::TestShelterWorld game(FloorManager::MaxFloor - 1, BuildShelter);
  // Checked before the lookups below, so that a complaint from building the scene is reported
  // apart from theirs.
  ExpectNoComplaints();
  const ApplicationManager& hub = game.hub();

  std::set<std::string> keys = Literals(R"(Text_\w+)");
  for (const int id : ConfiguredObjects(hub)) {
    keys.insert(fmt::format("Text_Name_{}", id));
    // The results of these two calls are not used: a missing picture shows up in the log, which is
    // read at the end.
    ObjSprite(id);
    QualityPlate(id);
  }
  // The keys are gathered once and looked up in each language, so a text missing from just one of
  // them is reported with its name.
  for (const std::string_view language : ApplicationLanguage::GetSupportLanguage()) {
    ApplicationLanguage::ChangeLanguage(language);
    for (const std::string& key : keys)
      EXPECT_NE(LanguageManager::Instance().GetTextValue(key), "") << key << " in " << language;
  }

  // The last character must be a letter or a digit. Beginnings that end in a slash or an
  // underscore are therefore passed over, as they are no complete path.
  for (const std::string& path : Literals(R"((?:shelter|Icon|fx|ui)/[\w/]*[^\W_])")) LoadSprite(path);
  // Names without a folder are told by their form: lockedBg, for example, matches as a word ending
  // in edBg.
  for (const std::string& name : Literals(R"((?:icon|avatar|eg)_\w+|\w+edBg|harvestBg)")) NamedSprite(name);
  for (const auto& floor : hub.unlockFloorData.conds) FloorPicture(floor.mCate);
  for (const auto& role : hub.roleData.l_role) EXPECT_TRUE(LoadFigure(role.roleModel)) << role.roleModel;
  ExpectNoComplaints();
}

}  // namespace
}  // namespace lw::shelter
