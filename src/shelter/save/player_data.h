// The shelter's save manager: a few values in the preferences store, and six save files. It saves everything
// when the application pauses and when it quits.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/platform/preferences.h"

namespace pugi {
class xml_document;
}

namespace lw::shelter {

// As they were at the start of the run; the live amounts are the store house's.
struct PlayerValues {
  static constexpr int kUnknownFloor = -1;  // `curFloor` was damaged.

  int MaxPrivateID = 1;  // The next private id to be drawn.
  int PersonCount = 0;
  int Score = 0;
  int Days = 0;
  std::string ShelterName = "NO.001";
  std::string LastTimeOnline;
  int Level = 1;
  int Exp = 0;
  int CoinUnit = 0;
  float Coins = 10;
  int ElecUnit = 0;
  int WaterUnit = 0;
  int FoodUnit = 0;
  float Eleces = 1000;
  float Waters = 1000;
  float Foods = 1000;
  int curFloor = 0;
  std::string DefaultLanguage;
};

class PlayerData : public Singleton<PlayerData> {
 public:
  static constexpr std::string_view KeyMaxPrivateID = "KeyMaxPrivateID";
  static constexpr std::string_view KeyPersonCount = "KeyPersonCount";
  static constexpr std::string_view KeyScore = "KeyScore";
  static constexpr std::string_view KeyDays = "KeyDays";
  static constexpr std::string_view KeyShelterName = "KeyShelterName";
  static constexpr std::string_view KeyLastTimeOnline = "KeyLastTimeOnline";
  static constexpr std::string_view KeyLevel = "KeyLevel";
  static constexpr std::string_view KeyExp = "KeyExp";
  static constexpr std::string_view KeyCoinUnit = "KeyCoinUnit";
  static constexpr std::string_view KeyCoins = "KeyCoins";
  static constexpr std::string_view KeyElecUnit = "KeyElecUnit";
  static constexpr std::string_view KeyWaterUnit = "KeyWaterUnit";
  static constexpr std::string_view KeyFoodUnit = "KeyFoodUnit";
  static constexpr std::string_view KeyEleces = "KeyEleces";
  static constexpr std::string_view KeyWaters = "KeyWaters";
  static constexpr std::string_view KeyFoods = "KeyFoods";
  static constexpr std::string_view KeycurFloor = "KeycurFloor";
  static constexpr std::string_view KeyDefaultLanguage = "PlayerLanguage";

  static constexpr const char* shelterDataPath = "shelterdata";
  static constexpr const char* roleDataPath = "sroledata";
  static constexpr const char* storeHouseDataPath = "storehousedata";
  static constexpr const char* buffDataPath = "sbuffdata";
  static constexpr const char* radioDataPath = "sradiotower";
  static constexpr const char* forgeDataPath = "sforgedata";

  // Each holds the XML last read or written for its file, and is named after that file.
  static pugi::xml_document& r_shelterData() { return ElementOf(shelterDataPath); }
  static pugi::xml_document& r_roleData() { return ElementOf(roleDataPath); }
  static pugi::xml_document& r_storeHouseData() { return ElementOf(storeHouseDataPath); }
  static pugi::xml_document& r_buffData() { return ElementOf(buffDataPath); }
  static pugi::xml_document& r_radioData() { return ElementOf(radioDataPath); }
  static pugi::xml_document& r_forgeData() { return ElementOf(forgeDataPath); }

  // Loaded at their first use in a run.
  static PlayerValues& Values();
  static void Load();

  static int Read(std::string_view key, int absent) { return Prefs().GetInt(key, absent); }
  static float Read(std::string_view key, float absent) { return Prefs().GetFloat(key, absent); }
  static std::string Read(std::string_view key, std::string_view absent) {
    return Prefs().GetString(key, absent);
  }
  static void Save(std::string_view key, int value) { Prefs().SetInt(key, value); }
  static void Save(std::string_view key, double value) { Prefs().SetFloat(key, static_cast<float>(value)); }
  static void Save(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }
  // The store has no flags: one reads as false and is not written.
  static bool Read(std::string_view /*key*/, std::same_as<bool> auto /*absent*/) { return false; }
  static void Save(std::string_view /*key*/, std::same_as<bool> auto /*value*/) {}

  // Writes the amounts and the six files, and flushes the store. Until the hub has started it does nothing:
  // empty records would replace the player's.
  static void Save();
  static void SaveLastTimeOnline();
  static void SaveDefaultLanguage();
  static void SaveMaxPrivateID();

  static void SaveShelterData();
  static void SaveRoleData();
  static void SaveStoreHouseData();
  static void SaveBuffData();
  static void SaveRadioData();
  static void SaveForgeData();

  static void LoadForgeData();
  static void LoadShelterData();
  static void LoadRoleData();
  static void LoadBuffData();
  static void LoadRadioData();
  static void LoadStoreHouseData();

 protected:
  void OnPause() override;
  void OnQuit() override { Save(); }

 private:
  static pugi::xml_document& ElementOf(const char* file);
};

}  // namespace lw::shelter
