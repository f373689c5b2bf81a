// Every text, picture, figure and sound that the mining game can ask for exists.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

#include "core/config_file_mgr.h"
#include "core/localize.h"
#include "data/config/l_achievement.h"
#include "data/config/l_boost_manager.h"
#include "data/config/l_chest_manager.h"
#include "data/config/l_research_manager.h"
#include "data/config/l_task_manager.h"
#include "data/mine_type.h"
#include "engine/anim/skeleton_data.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite.h"
#include "support/game_driver.h"

namespace lw {
namespace {

using Words = std::set<std::string>;

// The first group of every match.
Words Matches(const std::string& text, const std::regex& pattern) {
  // The pattern needs a group, as the first one is what gets collected. Being a set, the result
  // holds a repeated match once. The iterator refers to text and pattern without copying them, so
  // both must live through the loop.
  Words found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
    found.insert((*match)[1]);
  return found;
}

// The string literals of the views and scenes that look like a key ("ShopChests") or a path ("ui/frame").
Words NamesInTheSources() {
  // The quotes belong to the pattern, so a literal has to match as a whole. "ShopChests" and
  // "ui/frame" are taken; "ID" lacks a small letter, "btnClose" starts with one and has no slash,
  // and a text with spaces fits neither form.
  const std::regex name(R"re("([A-Z]\w*[a-z]\w*|[A-Za-z]+/[\w/]+)")re");
  Words names;
  for (const char* layer : {"views", "scenes"}) {
    const auto folder = std::filesystem::path(LODEWORKS_SOURCES) / layer;
    // A missing folder makes the iterator throw, so a wrong source path cannot pass as an empty
    // list.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      const std::string path = file.path().lexically_relative(folder).string();
      // Paths are relative to the layer, so the prefix leaves out a folder of that name as well as
      // files whose names begin with it.
      if (!file.is_regular_file() || path.starts_with("shelter") || path.starts_with("leftovers")) continue;
      std::ifstream source(file.path());
      for (std::string line; std::getline(source, line);) {
        // Drops a trailing comment, so that names quoted there are not demanded. Without one, find
        // gives npos and the line stays whole.
        line = line.substr(0, line.find("//"));
        if (line.find('"') != line.npos) names.merge(Matches(line, name));
      }
    }
  }
  return names;
}

// Names of scenes, objects, ad placements and tracked events, which only look like keys.
const Words kNotResources{
    "Launch",          "Main",        "Services", "TavoAdManager", "TrackManager", "EventTrackCenter",
    "NativeAdManager", "AdBoost",     "Row",      "Track",         "Counter",      "Max",
    "Level",           "Income",      "Diamonds", "Chinese",       "None",         "Gold",
    "Diamond",         "Ruby",        "Sapphire", "Crystal",       "ShaftUnlock",  "ShaftBarrier",
    "Offline",         "Achievement", "Dial",     "ClearBuffTime", "SellManager",  "UseBuff",
    "HireManager",     "Adboost",     "BuyBoost", "DiamondStore"};

// The cast lets plain numbers and scoped enums alike be turned into the digits used in resource
// names.
template <class Id>
std::string Digits(Id id) {
  return std::to_string(static_cast<int>(id));
}

// Both ends are included: Numbers(0, 3) gives four endings. If first is above last the set is
// empty.
Words Numbers(int first, int last) {
  Words numbers;
  for (int number = first; number <= last; ++number) numbers.insert(Digits(number));
  return numbers;
}

// The beginnings of names that the code completes, each with every ending that the tables allow.
std::map<std::string, Words> Families() {
  std::map<std::string, Words> families;
  // Adds to what a beginning already has, so it can be named in several places: "Research/skill_"
  // gets its numbers in one and "tobeopen" in another.
  const auto add = [&families](std::initializer_list<const char*> beginnings, const Words& endings) {
    for (const char* beginning : beginnings) families[beginning].insert(endings.begin(), endings.end());
  };

  for (const MineType mine : kAllMines) {
    const std::string id = Digits(mine);
    add({"MineName", "Icon/icon_mine", "map/island", "mine/sky", "mine/country", "mine/turf", "mine/seam",
         "mine/ore", "mine/heap", "mine/tower", "mine/warehouse"},
        {id});
    add({"textures/Mine"}, {id + "_unlock"});
    // For mine 1 these are Icon/mine1_quarter, Icon/mine1_half, Icon/mine1_more and
    // Icon/mine1_full.
    add({"Icon/mine"}, {id + "_quarter", id + "_half", id + "_more", id + "_full"});
  }
  for (const auto& [id, card] : LChestManager::cardInfos()) {
    // Indexed by the card's type, so the order must follow the numbers of CardType. A type beyond
    // the three makes at() throw instead of reading past the end.
    constexpr std::array kFigures{"Elevator/", "miner/miner_", "transporter/transporter_"};
    add({"CardName", "CardDes", "chest/card_", kFigures.at(static_cast<std::size_t>(card.cardType()))},
        {Digits(id)});
    add({"CardType", "CardTab"}, {Digits(card.cardType())});
    add({"CardQuality", "chest/card_bg_", "chest/card_lock_", "chest/card_progress_"},
        {Digits(card.quality())});
  }
  // The ids are found by probing, and those without a table entry are skipped. An id of 100 or
  // more would go untested, so raise the bound if a table grows that far.
  for (int id = 0; id < 100; ++id) {
    if (LResearchManager::GetSkillItemInfo(id, 1)) add({"SkillEffectDes", "Research/skill_"}, {Digits(id)});
    if (LChestManager::GetChestInfo(static_cast<ChestType>(id)))
      add({"ChestName", "chest/chest_", "chest/chest_open_", "chest/chest_title_"}, {Digits(id)});
  }
  // Walks from the first task to its successors until there is none; it relies on the chain not
  // running in a circle.
  for (auto task = LTaskManager::GetTaskItem(LTaskManager::GetDefaultTaskID()); task;
       task = LTaskManager::GetNextTask(task->taskID()))
    add({"TaskDes"}, {Digits(task->taskID())});
  // One description serves a whole chain, so the first tiers are enough.
  for (const auto& [chain, tier] : LAchievement::GetInitAchievementItems())
    add({"AchievementDes"}, {Digits(chain)});
  for (const BoostItem& boost : LBoostManager::GetEnumerator())
    add({"Icon/icon_boost"}, {Digits(boost.multiple())});
  for (const PurcaseInfo& pack : LBoostManager::GetPurchaseEnumerator())
    add({"Icon/icon_diamond_"}, {pack.name});
  for (const SkillShopItem& pack : LResearchManager::GetSkillpointEnumerator())
    add({"LabSkillpoint", "Icon/icon_skillpoint_"}, {Digits(pack.pointType())});
  for (const std::string& figure : Numbers(1, 6)) add({"manager/xizhuang"}, {figure + "_SkeletonData"});
  for (const std::string rank : {"junior", "medium", "senior"}) {
    // The pointer from c_str() belongs to a temporary that lives until the end of this statement,
    // and add has copied the name by then.
    add({("Icon/icon_manager_" + rank).c_str()}, {"_male", "_female"});
    add({"Icon/manager"}, {"/" + rank + "_male", "/" + rank + "_female"});
  }
  // The empty ending keeps the beginning itself as a name: both HouseAdCanary and
  // HouseAdCanarySlogan must exist. Without it the test would drop the bare name.
  add({"HouseAdCanary", "HouseAdMole", "HouseAdFirefly"}, {"", "Slogan"});
  add({"ads/canary_", "ads/mole_", "ads/firefly_"}, {"scene", "mascot", "tile", "icon", "banner"});
  add({"Research/skill_"}, {"tobeopen"});
  add({"Research/tech_item_bg_", "Research/star_bg_"}, {"green", "red", "blue"});
  add({"ui/button_", "ui/plate_", "ui/fill_"}, {"green", "blue", "amber", "red", "purple", "grey"});
  add({"Guide"}, Numbers(0, 10));
  add({"rewards/diamonds_"}, Numbers(1, 7));
  add({"mine/find"}, Numbers(0, 3));
  add({"mine/prop"}, Numbers(0, 4));
  return families;
}

// Tells the kind of resource from the name: without a slash it is a text key, otherwise a sound, a
// picture or a figure. A key whose text is empty counts as missing.
bool Exists(const std::string& name) {
  if (name.find('/') == name.npos) return !ConfigFileMgr::GetContentByKey(name).value_or("").empty();
  // The extension is left open, but the dot is needed: "sounds/gold" must not be satisfied by a
  // file called "sounds/golden.ogg".
  const auto isClip = [&name](const std::string& file) { return file.starts_with(name + "."); };
  if (name.starts_with("sounds/") || name.starts_with("music/"))
    return std::ranges::any_of(Assets().List(name.substr(0, name.find('/'))), isClip);
  // Pictures and figures share their folders' naming, so either one will do.
  return HasSprite(name) || LoadFigure(name);
}

TEST(MiningGameResources, AllThatTheCodeAndTheTablesNameExistInBothLanguages) {
  const Words literals = NamesInTheSources();
  // Proves that the scan found something. With an empty list the checks below would have little to
  // look for and pass.
  ASSERT_THAT(literals, testing::IsSupersetOf({"NoEnoughCoin", "ui/frame", "sounds/gold"}));

  // Lives outside the loop, because the second language is compared with what the first one left
  // here.
  std::map<std::string, Words> placeholders;
  for (const char* language : {"en", "zh-CN"}) {
    SCOPED_TRACE(language);
    test::GameDriver game({.language = language});
    game.Start();

    // A fresh copy for each language, since the steps below remove and add names.
    Words names = literals;
    for (const std::string& name : kNotResources) names.erase(name);
    for (const auto& [beginning, endings] : Families()) {
      // A beginning found in the sources is no resource by itself. It is erased before its endings
      // are added, so that an empty ending can bring it back.
      names.erase(beginning);
      for (const std::string& ending : endings) names.insert(beginning + ending);
    }
    for (const std::string& name : names) {
      EXPECT_TRUE(Exists(name)) << name << " is missing, or belongs in one of this test's lists";
      // Paths have no text, so there are no placeholders to compare.
      if (name.find('/') != name.npos) continue;
      static const std::regex kPlaceholder(R"((\{\d\}))");
      // Collected as a set: a translation may reorder or repeat {0} and {1}, but may not lose one
      // or add another.
      const Words found = Matches(Localize(name), kPlaceholder);
      // emplace keeps an existing entry. English comes first and is compared with itself; Chinese
      // then gets the English set back and must match it.
      EXPECT_EQ(placeholders.emplace(name, found).first->second, found)
          << name << " differs from the English";
    }
  }
}

}  // namespace
}  // namespace lw
