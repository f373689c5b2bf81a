/*
 * Checks the shelter's data files, the loader that reads them and the small calculations of the
 * loaded records. The first tests start a game on the real files and ask whether they make a
 * playable one, so a change to prices, stocks, recipes or texts can fail them with no code
 * touched. The mistake test overrides one file at a time before the start and expects an error
 * naming the file and the place. The last tests build their records by hand and need no game.
 */
#include "shelter/config/shelter_config.h"

#include <gmock/gmock.h>

#include "core/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/resources.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/resource_manager.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

using test::TestShelter;
using testing::ElementsAre;
using testing::Pair;

TEST(ShelterConfig, ANewGameCanRecruitOpenAFloorAndGainFromItsHarvest) {
  TestShelter game;
  game.Start();
  auto& floors = game.hub().shelterData.l_floorData;
  EXPECT_EQ(floors[0]->mCate, FloorCate::RadioTower);
  EXPECT_EQ(floors[0]->state, FloorState::Idle);
  EXPECT_EQ(floors[1]->state, FloorState::Locked);
  ASSERT_TRUE(IsProductionFloor(floors[1]->mCate));

  // The price is paid first, so the comparison below sees the stock a player really has left: it
  // must be under the level 1 capacity, or the first harvest would bring nothing.
  ResCosts costs;
  game.hub().unlockFloorData.conds[1].GetRes(costs);
  EXPECT_EQ(game.store().UseObj(costs), ErrDefine::NONE);
  const FloorData& kind = *game.hub().GetFloorData(floors[1]->mCate);
  EXPECT_LT(game.store().GetObj(FixedID(kind.productCate)), kind.resultData.GetCapacity(1));

  for (const auto& floor : floors) {
    const FloorData* data = game.hub().GetFloorData(floor->mCate);
    // Floor categories without a data record are passed over.
    EXPECT_TRUE(!data || data->PersonCapacity(1) >= 2);
  }
}

TEST(ShelterConfig, EveryFloorsPriceFitsInTheStorageOfModestlyUpgradedFloors) {
  TestShelter game;
  game.Start();
  // Grows floor by floor. A price is checked before the floor's own capacity is added, so no floor
  // may rely on itself to store what it costs. A resource without enough storage yet is allowed
  // 1000.
  ResCosts storage;
  for (int index = 0; const auto& cond : game.hub().unlockFloorData.conds) {
    for (const auto& cost : cond.single)
      EXPECT_LE(cost.value, std::max(storage[cost.resCate], 1000)) << index;
    if (const FloorData* kind = game.hub().GetFloorData(cond.mCate))
      storage[kind->productCate] += kind->resultData.GetCapacity(kind->maxLevel / 3);
    ++index;
  }
}

TEST(ShelterConfig, MissionGiftsPayForEveryRecipe) {
  TestShelter game;
  game.Start();
  ForgeData& forge = game.hub().forgeData;
  // Adding must succeed in full for each id, which also shows that the storage has room for the
  // gifts.
  const auto give = [&game](int count) {
    for (const int id :
         {2030000, 2030001, 2030002, 2031001, 2031000, 2032002, 2033004, 2035001, 2034003, 2002000}) {
      EXPECT_EQ(game.store().AddMany(id, count), ErrDefine::NONE);
    }
  };
  give(1);
  ForgeData::Recipes weapons;
  forge.GetForgeWithCate(ObjCate::Weapon, weapons, true);
  ASSERT_EQ(weapons.size(), 3U);
  // One gift of each kind is enough for the first weapon recipe but not for the last.
  EXPECT_TRUE(weapons.begin()->second->canForge);
  EXPECT_FALSE(weapons.rbegin()->second->canForge);

  give(50);
  for (const auto& [drawing, recipe] : forge.GetForgeDic(true)) {
    EXPECT_TRUE(recipe->canForge && game.Held(drawing) > 0) << drawing;
    // Looking up a recipe by the object it makes must lead back to the very same record, so no two
    // recipes may share a product.
    EXPECT_EQ(forge.GetForgeInfo_ObjID(recipe->objID), recipe);
  }
}

TEST(ShelterConfig, EveryObjectHasANameAndEverySurvivorAPortrait) {
  TestShelter game;
  game.Start();
  const ApplicationManager& hub = game.hub();
  // A missing text is logged and not thrown, so the names returned below are ignored and the log
  // is checked at the end. Clearing it here leaves out whatever the start wrote.
  ClearRecentLog();
  for (const auto& weapon : hub.equipData.weaponNodes) ApplicationLanguage::GetObjName(weapon.weaponID);
  for (const auto& armour : hub.equipData.equipNodes) ApplicationLanguage::GetObjName(armour.equipID);
  for (const auto& recipe : hub.forgeData.forgeNodes) {
    ApplicationLanguage::GetObjName(recipe.designDrawID);
    // The x of a material is its object id.
    for (const auto material : recipe.materials) ApplicationLanguage::GetObjName(material.x);
  }
  for (const auto& role : hub.roleData.l_role) {
    ApplicationLanguage::GetObjName(role.roleID);
    EXPECT_THAT(ResourceManager::Instance()->GetObj(role.roleID).Name(), testing::StartsWith("head_"));
  }
  EXPECT_THAT(RecentLog(), testing::IsEmpty());
  // A random draw can be compared with a fixed id only while a single orange role exists; adding
  // another breaks this line.
  EXPECT_EQ(hub.roleData.RandomRole(Quality::Orange)->roleID, 2044000);
  EXPECT_EQ(hub.roleData.RandomRole(Quality::All), nullptr);
}

TEST(ShelterConfig, AMistakeInADataFileIsNamed) {
  // Each row swaps the first occurrence of one text for another. An empty replacement cuts it out:
  // without its first "]" a file no longer parses, and without "Lv. {0}" a list of six texts has
  // five. Starting a range at 7 instead of 6 leaves a gap in the levels.
  const struct {
    std::string file, from, to, message;
  } cases[] = {
      {"Shelter/units.json", "]", "", "parse error"},
      {"Shelter/stores.json", "\"More\"", "\"Heap\"", "[6].objects[2].pile: unknown name \"Heap\""},
      {"Shelter/floors.json", "\"seconds\": 20", "\"seconds\": 0",
       "kinds.ElecProduct.seconds: expected a whole number"},
      {"Shelter/floors.json", "[6, 10]", "[7, 10]", "upgrade_costs[1]: must begin at level 6"},
      {"Shelter/equipment.json", "2001000", "2000000", "2000000 is listed twice"},
      {"Shelter/recipes.json", "2030000", "2000000", "[0].materials[0][0]: 2000000 is no Material id"},
      {"Shelter/survivors.json", "\"hp\"", "\"health\"", "templates[0]: \"hp\" is missing"},
      {"Shelter/buffs.json", "\"AD_HP\"", "\"AD_Attack\"", "\"AD_Attack\" is repeated"},
      {"Shelter/texts/floors.json", "\"Lv. {0}\", ", "", "Text_LevelDes: expected 6 entries, found 5"},
      {"Shelter/texts/floors.json", "Niv. {0}", "Niv. {1}", "Text_LevelDes[2]: the placeholders differ"},
      {"Shelter/texts/notices.json", "Text_Err_Value\"", "Text_LevelDes\"", "another file has this key"},
      {"Packer/flist.xml", "icon_time", "icon_none", "\"icon_none\" is repeated"},
  };
  for (const auto& [file, from, to, message] : cases) {
    TestShelter game;
    std::string text = Assets().ReadText(file).value();
    // The override must come before Start, which reads the files. If the searched text has gone
    // from the data, find returns npos and replace throws std::out_of_range, so the row has to be
    // updated along with the file.
    Assets().Override(file, text.replace(text.find(from), from.size(), to));
    EXPECT_THAT([&game] { game.Start(); }, testing::ThrowsMessage<ConfigError>(testing::AllOf(
                                               testing::StartsWith(file), testing::HasSubstr(message))));
  }
}

TEST(ShelterConfig, RecordsComputeTheirValues) {
  FloorData floor;
  // Pairs of a level and the limit that applies from there on. Level 0 lies below the first pair
  // and gives 0.
  floor.arr_personLimit = {{1, 1}, {3, 2}, {5, 3}};
  EXPECT_EQ(floor.PersonCapacity(0), 0);
  EXPECT_EQ(floor.PersonCapacity(3), 2);
  // 15 raised by 0.75 of itself is 26.25, and the fraction is dropped.
  EXPECT_EQ((FloorData::Range{1, 5, 0.75F, 15}.GetResValue(2)), 26);

  // Values are in tenths and stop at 1: 4 gives 0.4, and 15 gives 1 rather than 1.5.
  const EquipData::EquipNode armour{1, {{BuffCate::Base_HP, 4}, {BuffCate::Base_Attack, 15}}};
  EXPECT_DOUBLE_EQ(armour.GetBuffValue(BuffCate::Base_HP), 0.4);
  EXPECT_DOUBLE_EQ(armour.GetBuffValue(BuffCate::Base_Attack), 1);

  ResCosts costs;
  // The second Foods entry is ignored, not added: the result is 120 and not 170. The fraction of
  // 120.7 is cut off.
  UnlockFloorData::Cond{.single = {{ObjCate::Foods, 120.7F}, {ObjCate::Water, 30}, {ObjCate::Foods, 50}}}
      .GetRes(costs);
  EXPECT_THAT(costs, ElementsAre(Pair(ObjCate::Foods, 120), Pair(ObjCate::Water, 30)));

  const Unit units{{{0, "K"}, {1, "M"}}};
  // Unit 0 has no suffix, unit 1 takes the first entry, and a unit beyond the list falls back on
  // the last one. The flag asks for three decimals.
  EXPECT_EQ(units.AppendFromUnit(5, 0), "5");
  EXPECT_EQ(units.AppendFromUnit(1.5F, 99), "1.5M");
  EXPECT_EQ(units.AppendFromUnit(1.5, 1, true), "1.500K");
}

TEST(WholeDefine, ADurationShowsItsTwoLeadingParts) {
  // A middle part that is zero is skipped if a smaller one isn't: 86460 seconds are a day and a
  // minute, so minutes follow the day. At 90060 there is an hour as well, and the minute is
  // dropped. Negative input counts as zero.
  const std::pair<int, std::string_view> cases[] = {{-5, "00m : 00s"},    {59, "00m : 59s"},
                                                    {3600, "01h : 00m"},  {86400, "01d : 00h"},
                                                    {86460, "01d : 01m"}, {90060, "01d : 01h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(WholeDefine::sec_to_hms(seconds), text);
}

}  // namespace
}  // namespace lw::shelter
