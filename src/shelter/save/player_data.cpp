#include "shelter/save/player_data.h"

#include <optional>

#include "engine/platform/log.h"
#include "engine/run_state.h"
#include "shelter/application_manager.h"
#include "shelter/framework/helper1.h"
#include "shelter/framework/language_enums.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

using LoadedValues = std::optional<PlayerValues>;

}  // namespace

PlayerValues& PlayerData::Values() {
  if (!RunState<LoadedValues>()) Load();
  return *RunState<LoadedValues>();
}

void PlayerData::Load() {
  PlayerValues& values = RunState<LoadedValues>().emplace();
  values.LastTimeOnline = Helper1::GetUtcTimeString();
  values.DefaultLanguage = LanguageEnums::GetLanguageDevice();

  const auto read = [](std::string_view key, auto& value) { value = Read(key, value); };
  read(KeyMaxPrivateID, values.MaxPrivateID);
  read(KeyPersonCount, values.PersonCount);
  read(KeyScore, values.Score);
  read(KeyDays, values.Days);
  read(KeyShelterName, values.ShelterName);
  read(KeyLastTimeOnline, values.LastTimeOnline);
  read(KeyLevel, values.Level);
  read(KeyExp, values.Exp);
  read(KeyCoinUnit, values.CoinUnit);
  read(KeyCoins, values.Coins);
  read(KeyElecUnit, values.ElecUnit);
  read(KeyWaterUnit, values.WaterUnit);
  read(KeyFoodUnit, values.FoodUnit);
  read(KeyEleces, values.Eleces);
  read(KeyWaters, values.Waters);
  read(KeyFoods, values.Foods);
  read(KeycurFloor, values.curFloor);
  read(KeyDefaultLanguage, values.DefaultLanguage);
  values.MaxPrivateID = std::max(values.MaxPrivateID, 1);
}

void PlayerData::Save() {
  const ApplicationManager* hub = ApplicationManager::Instance();
  if (!hub || !hub->HasStarted()) return;

  const auto held = [](ObjectID id) { return StoreHouse::Instance().GetObj(id); };
  Save(KeyPersonCount, held(StoreHouse::ID_Person));
  Save(KeyLevel, held(StoreHouse::ID_ManagerLevel));
  Save(KeyExp, held(StoreHouse::ID_ManagerExp));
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
  SaveLastTimeOnline();
  Save();
}

}  // namespace lw::shelter
