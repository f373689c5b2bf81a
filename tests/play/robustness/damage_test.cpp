/*
 * Damages one stored value or one save file at a time and checks that the game reports it, keeps
 * the rest of the save and can still be played. The overloads of DamagesOf and DamagesOfFile make
 * the candidates, Some draws a few of them, and StartAndQuit installs a damaged copy of the rich
 * save, runs the game once and reads back what is left on disk. That is compared with `unharmed`,
 * the same save after the same start and quit without damage, so that changes made by an ordinary
 * run do not count.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <sstream>

#include "core/text_utils.h"
#include "data/state/manager_roster.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "play/robustness/long_run.h"
#include "play/robustness/random_player.h"
#include "play/robustness/saved_state.h"
#include "shelter/save/xml_manager1.h"

namespace lw::test {
namespace {

using Value = Preferences::Value;
using Int = std::numeric_limits<int>;

constexpr int kActionsAfterwards = 10;

template <class T>
struct Damage {
  T value;
  // Otherwise it may happen to be a value that the game could have saved.
  bool obvious = true;
  // Shown in the trace in place of the value, for a value that is encrypted and so tells a reader
  // nothing.
  std::string note = {};
};

// The argument only chooses the overload. The text and the NaN are of another type than the key's,
// so they are obvious; the three integers have the right type and need not be reported.
std::vector<Damage<Value>> DamagesOf(int /*whole*/) {
  return {{"garbage"}, {NAN}, {Int::max(), false}, {Int::min(), false}, {-1, false}};
}

// Here 7 is an int in the place of a float. 3e38F is still finite, just below the largest float,
// so it is not obvious.
std::vector<Damage<Value>> DamagesOf(float /*amount*/) {
  return {{"garbage"}, {7}, {NAN}, {INFINITY}, {-5.0F}, {3e38F, false}};
}

std::vector<Damage<Value>> DamagesOf(const std::string& text) {
  constexpr std::string_view kSeparator = "===";
  // In "1===5" the last separator is at 1, and the cut at lastSeparator + 1 leaves "1=", which
  // ends inside a separator. Without any separator npos + 1 wraps to 0, the cut is the empty text,
  // and hasFields keeps that from counting as obvious.
  const std::size_t lastSeparator = text.rfind(kSeparator);
  const bool hasFields = lastSeparator != std::string::npos;
  // The third text is given its length of 11 because it holds a zero byte, at which a plain
  // literal would end.
  std::vector<Damage<Value>> damages{{7},
                                     {NAN},
                                     {std::string("\xff\0{0}<%s==\n", 11)},
                                     {text.substr(0, text.size() / 2), false},
                                     {text.substr(0, lastSeparator + 1), hasFields}};
  // Each field of the first record; none has more than nine.
  const std::vector<std::string_view> fields = SplitText(text, kSeparator);
  for (const std::string_view field : std::span(fields).first(std::min<std::size_t>(fields.size(), 9))) {
    // The fields are views into `text`, so a field's distance from text.data() is the place to
    // replace. In "1===-1" the second field is at 4 with a length of 2, and becomes "1===9999". A
    // copy is changed each time, so the views stay valid.
    for (const char* number : {"2147483647", "9999", "-1", "1e308", "NaN"})
      damages.push_back({std::string(text).replace(field.data() - text.data(), field.size(), number), false});
  }
  return damages;
}

// The first three damages spoil the encrypted content itself. The next two are encrypted properly,
// so the fault shows only once the XML is read. The changed numbers that follow leave the XML
// whole and are not obvious. A file with three kinds of field gives 5 + 3 * 5 = 20 damages.
std::vector<Damage<std::string>> DamagesOfFile(const std::string& content) {
  using shelter::XmlManager1;
  const std::string xml = XmlManager1::Decrypt(content);
  std::vector<Damage<std::string>> damages{{""},
                                           {content.substr(0, content.size() / 2)},
                                           {"garbage"},
                                           {XmlManager1::Encrypt(xml.substr(0, xml.size() / 2))},
                                           {XmlManager1::Encrypt("<other>1</other>")}};
  // Each kind of field, everywhere at once.
  pugi::xml_document document;
  document.load_string(xml.c_str());
  std::set<std::string> fields;
  for (const pugi::xpath_node& text : document.select_nodes("//text()")) fields.insert(text.parent().name());
  for (const std::string& field : fields) {
    for (const char* number : {"2147483647", "-2147483648", "-1", "3e38", "NaN"}) {
      // Loaded afresh for every number, or the fields changed in earlier rounds would still be
      // damaged in this one.
      document.load_string(xml.c_str());
      for (const pugi::xpath_node& found : document.select_nodes(("//" + field + "/text()").c_str()))
        found.node().set_value(number);
      std::ostringstream changed;
      document.print(changed);
      damages.push_back({XmlManager1::Encrypt(changed.str()), false, field + " = " + number});
    }
  }
  return damages;
}

// As text a NaN equals another NaN, which it does not as a float; the key test compares values
// this way.
std::string Show(const Value& value) {
  return std::visit([](const auto& held) { return testing::PrintToString(held); }, value);
}

// What the game works out from the first, or keeps in step with it.
const std::multimap<std::string, std::string> kDependants{
    {"Hire_Shaft_Manager_Count", "Play_Current_Task_Info"},
    {"Player_Login_Time", "achievement_info"},
    {"Player_Warehouse_Key", "Player_Game_Coin"},
    {"Player_Warehouse_Key", "achievement_info"},
    {"sroledata.xml", "shelterdata.xml"},
    {"sforgedata.xml", "shelterdata.xml"},
    {"sforgedata.xml", "sroledata.xml"},
    {"storehousedata.xml", "KeyMaxPrivateID"}};

// Works in one direction only: damage to Player_Warehouse_Key excuses a change of
// Player_Game_Coin, but not the other way round. A damaged entry also excuses itself.
bool DependsOn(const std::string& dependant, const std::string& damaged) {
  const auto [first, last] = kDependants.equal_range(damaged);
  return dependant == damaged ||
         std::any_of(first, last, [&](const auto& entry) { return entry.second == dependant; });
}

class DamagedSave : public testing::TestWithParam<Subject> {
 protected:
  // Draws without repeating, and stops early when the damages run out. LODEWORKS_DAMAGES overrides
  // `usually`.
  template <class T>
  std::vector<Damage<T>> Some(std::vector<Damage<T>> damages, int usually = 1) {
    std::vector<Damage<T>> chosen;
    for (int left = FromEnvironment("LODEWORKS_DAMAGES", usually); left > 0 && !damages.empty(); --left) {
      const auto pick = damages.begin() + random.Int(0, static_cast<int>(damages.size()));
      chosen.push_back(*pick);
      damages.erase(pick);
    }
    tried += chosen.size();
    return chosen;
  }

  static SavedState StartAndQuit(GameDriver& game, const SavedState& state) {
    state.Install();
    game.Start();
    game.Quit();
    return SavedState::Read(DataDir());
  }

  static bool LogBlames(std::string_view name) {
    return std::ranges::any_of(RecentLog(), [&](const std::string& line) {
      return line.starts_with("error") && line.find(name) != std::string::npos;
    });
  }

  // `saved` is a copy because operator[] adds an entry for what is missing, which then compares as
  // an empty value. Entries that only `saved` has go unnoticed.
  void ExpectOthersKept(SavedState saved, const std::string& damaged) const {
    for (const auto& [key, value] : unharmed.store) {
      EXPECT_TRUE(DependsOn(key, damaged) || saved.store[key] == value) << key << " changed";
    }
    for (const auto& [name, content] : unharmed.files) {
      EXPECT_TRUE(DependsOn(name, damaged) || saved.files[name] == content) << name << " changed";
    }
  }

  // The kill and the new start make the game load what it wrote after meeting the damage. Log
  // errors that name the damaged entry are excused during the play.
  void ExpectPlayable(GameDriver& game, const std::string& damaged) {
    game.Kill();
    game.Start();
    RandomPlayer player(GetParam(), game, random.Int(0, Int::max()));
    player.Excuse(damaged);
    EXPECT_NO_THROW(player.Play(kActionsAfterwards));
  }

  void TearDown() override { fmt::print("{} damages tried\n", tried); }

  const GameOptions options{.scene = GetParam().scene};
  const SavedState rich = SavedState::Rich(GetParam());
  // Needs `options` and `rich`, so it must be declared after both. Its driver is gone before a
  // test makes one of its own.
  const SavedState unharmed = [this] {
    GameDriver game(options);
    return StartAndQuit(game, rich);
  }();
  RandomStream random{static_cast<std::uint64_t>(RunSeed())};
  std::size_t tried = 0;
};

using DamagedShelter = DamagedSave;

TEST_P(DamagedSave, AKeyIsReportedAndCostsNothingElse) {
  for (const auto& [key, value] : rich.store) {
    // The type that the variant holds picks the overload of DamagesOf.
    for (const auto& damage : Some(std::visit([](const auto& sound) { return DamagesOf(sound); }, value))) {
      SCOPED_TRACE(key + " = " + Show(damage.value));
      SavedState damaged = rich;
      damaged.store[key] = damage.value;
      GameDriver game(options);
      SavedState saved = StartAndQuit(game, damaged);

      // A key that is still as it was has not been needed yet.
      EXPECT_TRUE(!damage.obvious || LogBlames(key) || Show(saved.store[key]) == Show(damage.value))
          << "not reported";
      ExpectOthersKept(saved, key);
      ExpectPlayable(game, key);
    }
  }
}

// A short run tries few of the damages. These once got through.
TEST(DamagedMine, ValuesOutOfRangeLeaveTheGameSound) {
  const SavedState rich = SavedState::Rich(kMiningGame);
  const std::pair<std::string, Value> kCases[] = {
      {"Player_Game_Money", Int::max()},
      {"Player_skillpoint_info_Key", "1===-1"},
      {"Hire_Shaft_Manager_Count", "1===9999"},
      {"Player_Elevator_Manager_Key", "1===0===2===Billie===2147483647===0===1===200000===1"}};
  for (const auto& [key, value] : kCases) {
    GameDriver game;
    SavedState damaged = rich;
    damaged.store[key] = value;
    damaged.Install();
    game.Start();
    // The cost itself does not matter; the call has to come through even when the count of
    // managers is 9999.
    std::ignore = ZGameDataMgr::Managers(EManagerType::Shaft).GetHireManagerCost(MineType::Gold);
    RandomPlayer player(kMiningGame, game, 1);
    player.Excuse(key);
    EXPECT_NO_THROW(player.Play(1)) << key;
  }
}

TEST_P(DamagedShelter, AFileIsReportedAndSetAsideAndCostsNothingElse) {
  for (const auto& [name, content] : rich.files) {
    // The platform lives only while the damages are made, and is gone before the first GameDriver
    // is built.
    const auto damages = [&content = content] {
      const TestPlatform platformForTheKey;
      return DamagesOfFile(content);
    }();
    for (const auto& damage : Some(damages, 4)) {
      SCOPED_TRACE(name + ": " + (damage.note.empty() ? damage.value : damage.note));
      SavedState damaged = rich;
      damaged.files[name] = damage.value;
      GameDriver game(options);
      const SavedState saved = StartAndQuit(game, damaged);

      // Only obvious damage must be reported, and the damaged content must then be found byte for
      // byte under the file's name with ".damaged" added.
      if (damage.obvious) {
        EXPECT_TRUE(LogBlames(name));
        EXPECT_EQ(ReadFile(DataDir() / (name + ".damaged")), damage.value);
      }
      ExpectOthersKept(saved, name);
      ExpectPlayable(game, name);
    }
  }
}

// The alias gives the file test a suite name of its own, so it runs for the shelter game alone
// while the key test runs for both games.
INSTANTIATE_TEST_SUITE_P(, DamagedShelter, testing::Values(kShelterGame), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::Values(kMiningGame, kShelterGame),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lw::test
