/*
 * Carries the player's single values between the preferences and one PlayerValues object for each
 * run, and writes the live amounts back from the store house. Values loads on its first call and
 * then returns the same object, so a change made there reaches the preferences only through one of
 * the save methods. Pausing stamps the time and then runs the full save.
 */
#include "shelter/save/player_data.h"

#include <cmath>
#include <optional>

#include "engine/platform/log.h"
#include "engine/run_state.h"
#include "shelter/application_manager.h"
#include "shelter/framework/helper1.h"
#include "shelter/framework/language_enums.h"
#include "shelter/save/save_checks.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

using LoadedValues = std::optional<PlayerValues>;

// Every stored number is a count or an amount. A damaged one leaves `value` as it is.
template <class T>
void ReadValue(std::string_view key, T& value) {
  // The current value doubles as the answer for an absent key, so a new player keeps the defaults.
  T stored = PlayerData::Read(key, value);
  if constexpr (std::is_arithmetic_v<T>) {
    // The test for finite numbers is needed as well, because NaN is not less than 0 and would pass
    // the second test.
    if (!std::isfinite(stored) || stored < 0)
      return LogError("Skipped the damaged value of {}: {}", key, stored);
  }
  value = std::move(stored);
}

}  // namespace

PlayerValues& PlayerData::Values() {
  if (!RunState<LoadedValues>()) Load();
  return *RunState<LoadedValues>();
}

void PlayerData::Load() {
  // Calling Load again starts from the defaults, which drops any change in Values that was not
  // saved.
  PlayerValues& values = RunState<LoadedValues>().emplace();
  // These two defaults depend on the clock and the device, so they are set before the reads that
  // may replace them.
  values.LastTimeOnline = Helper1::GetUtcTimeString();
  values.DefaultLanguage = LanguageEnums::GetLanguageDevice();

  ReadValue(KeyMaxPrivateID, values.MaxPrivateID);
  ReadValue(KeyPersonCount, values.PersonCount);
  ReadValue(KeyScore, values.Score);
  ReadValue(KeyDays, values.Days);
  ReadValue(KeyShelterName, values.ShelterName);
  ReadValue(KeyLastTimeOnline, values.LastTimeOnline);
  ReadValue(KeyLevel, values.Level);
  ReadValue(KeyExp, values.Exp);
  ReadValue(KeyCoinUnit, values.CoinUnit);
  ReadValue(KeyCoins, values.Coins);
  ReadValue(KeyElecUnit, values.ElecUnit);
  ReadValue(KeyWaterUnit, values.WaterUnit);
  ReadValue(KeyFoodUnit, values.FoodUnit);
  ReadValue(KeyEleces, values.Eleces);
  ReadValue(KeyWaters, values.Waters);
  ReadValue(KeyFoods, values.Foods);
  // Tells a damaged floor from an absent one. A stored 3 is read as 3, a stored -5 is skipped and
  // leaves kUnknownFloor, and without the key the floor stays 0.
  if (Prefs().Has(KeycurFloor)) values.curFloor = PlayerValues::kUnknownFloor;
  ReadValue(KeycurFloor, values.curFloor);
  ReadValue(KeyDefaultLanguage, values.DefaultLanguage);
  // Loading the survivors raises the counter above their ids again.
  if (values.MaxPrivateID > kLargestPrivateId) {
    LogError("Skipped the damaged value of {}: {}", KeyMaxPrivateID, values.MaxPrivateID);
    values.MaxPrivateID = 1;
  }
  // A stored 0 gets through ReadValue, but CheckRole accepts only survivor ids above 0.
  values.MaxPrivateID = std::max(values.MaxPrivateID, 1);
}

void PlayerData::Save() {
  const ApplicationManager* hub = ApplicationManager::Instance();
  if (!hub || !hub->HasStarted()) return;

  const auto held = [](ObjectID id) { return StoreHouse::Instance().GetObj(id); };
  Save(KeyPersonCount, held(StoreHouse::ID_Person));
  Save(KeyLevel, held(StoreHouse::ID_ManagerLevel));
  Save(KeyExp, held(StoreHouse::ID_ManagerExp));
  // The casts choose the overload that writes a float, because Load reads these four keys as
  // floats.
  Save(KeyCoins, static_cast<double>(held(StoreHouse::ID_Coin)));
  Save(KeyEleces, static_cast<double>(held(StoreHouse::ID_Elec)));
  Save(KeyWaters, static_cast<double>(held(StoreHouse::ID_Water)));
  Save(KeyFoods, static_cast<double>(held(StoreHouse::ID_Foods)));
  Save(KeycurFloor, held(StoreHouse::ID_CurFloor));

  SaveShelterData();
  SaveRoleData();
  SaveStoreHouseData();
  SaveBuffData();
  SaveRadioData();
  SaveForgeData();
  Prefs().Flush();
}

void PlayerData::SaveLastTimeOnline() { Save(KeyLastTimeOnline, Values().LastTimeOnline); }
void PlayerData::SaveDefaultLanguage() { Save(KeyDefaultLanguage, Values().DefaultLanguage); }
void PlayerData::SaveMaxPrivateID() { Save(KeyMaxPrivateID, Values().MaxPrivateID); }

void PlayerData::OnPause() {
  Values().LastTimeOnline = Helper1::GetUtcTimeString();
  LogDebug("Last time online: {}", Values().LastTimeOnline);
  // Save does not write this key itself. Storing it first lets the flush at the end of Save
  // include it.
  SaveLastTimeOnline();
  Save();
}

}  // namespace lw::shelter
