/*
 * Keeps each mine's managers in the order of hiring, and beside them the number of paid hires,
 * which sets the next price. Hiring and loading both build a manager through MakeManager, which
 * takes the strength and times of the skill from the station table. An assignment is just a
 * station index inside the manager, so finding who runs a station means searching the mine's list.
 * Loading replaces all that is held, and reads the fields in the order in which SaveManagers
 * writes them.
 */
#include "data/state/manager_roster.h"

#include <algorithm>

#include "core/user_default.h"
#include "data/config/l_name_manager.h"
#include "data/config/station_table.h"
#include "data/map_lookup.h"
#include "data/state/save_string.h"
#include "engine/platform/random.h"

namespace lw {
namespace {

constexpr int kCoolingPerSkillSecond = 3;
// A manager hired through an ad sells like the second one hired.
constexpr int kAdHireCount = 1;
// Far more than any wallet pays for, and still with a finite price; a higher saved count is damage.
constexpr int kMostHires = 350;
constexpr int kLongestTimerSeconds = 24 * 60 * 60;
constexpr int kManagerFields = 9;

bool IsStationIndex(EManagerType type, int index) {
  switch (type) {
    case EManagerType::Shaft: return index >= GameConst::_SHAFT_ID_BEGIN && index <= GameConst::_SHAFT_ID_END;
    case EManagerType::Elevator:
      return index >= GameConst::_ELEVATOR_ID_BEGIN && index <= GameConst::_ELEVATOR_ID_END;
    case EManagerType::Warehouse:
      return index >= GameConst::_WAREHOUSE_ID_BEGIN && index <= GameConst::_WAREHOUSE_ID_END;
  }
  return false;
}

// Draws a value from 0 up to and including `last`. This needs enum values that run from 0 without
// gaps, and a RandomInt that leaves out its upper bound.
template <class E>
E DrawUpTo(E last) {
  return static_cast<E>(RandomInt(0, static_cast<int>(last) + 1));
}

}  // namespace

// New hires draw from three skills: two that every kind of station shares and the work skill of
// this one. The keys are kept as views, so their text must outlive the roster.
ManagerRoster::ManagerRoster(EManagerType type, std::string_view managerKey, std::string_view hireCountKey)
    : type_(type),
      managerKey_(managerKey),
      hireCountKey_(hireCountKey),
      buffs{EManagerBufKind::UpgradeCost, EManagerBufKind::MovementSpeed,
            StationTable::Of(type).workSkill()} {}

// The list is a copy but the managers in it are shared: changing one changes the roster, while
// adding to the list does not.
ManagerList ManagerRoster::GetManagerList(MineType mineType) const {
  return ValueOrDefault(managers_, mineType);
}

// The first match wins, so asking for kUnassigned gives the earliest hired manager without a
// station.
std::shared_ptr<ManagerItem> ManagerRoster::GetManagerItem(MineType mineType, int assignID) const {
  const auto found = managers_.find(mineType);
  if (found == managers_.end()) return nullptr;
  for (const auto& manager : found->second) {
    if (manager->_assignObjectID == assignID) return manager;
  }
  return nullptr;
}

bool ManagerRoster::HaveAssignID(MineType mineType, int assignID) const {
  return GetManagerItem(mineType, assignID) != nullptr;
}

std::shared_ptr<ManagerItem> ManagerRoster::MakeManager(EManagerBufKind skill, EManagerTitle title) const {
  const StationTable& table = StationTable::Of(type_);
  auto manager = std::make_shared<ManagerItem>();
  manager->_type = type_;
  manager->_bufKind = skill;
  manager->_title = title;
  manager->_bufValue = table.GetBufValue(skill, title);
  manager->_effectTimeSec = table.GetEffectTime(title);
  // A skill of 60 seconds, for example, cools for 180.
  manager->_effectCoolTimeSec = kCoolingPerSkillSecond * manager->_effectTimeSec;
  manager->_timeLeftSec = manager->_effectTimeSec;
  return manager;
}

std::shared_ptr<ManagerItem> ManagerRoster::AddNewHireManager(MineType mineType, bool isAd, int assignID) {
  const EManagerTitle title = DrawUpTo(EManagerTitle::SeniorTitle);
  auto manager = MakeManager(GameRandom().OneOf(buffs), title);
  manager->_gender = DrawUpTo(EManagerGender::Male);
  manager->_name = LNameManager::GetRandomName();
  // Read before the count goes up, so the first paid hire stores 0 and the second 1. A hire
  // through an ad leaves the count, and with it the next price, as it was.
  manager->_count = isAd ? kAdHireCount : GetHireManagerCount(mineType);
  if (!isAd) PlusHireCount(mineType);

  // The tutorial teaches assigning, so it leaves that to the player.
  const bool tutorialOver = UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_GUIDE);
  // The newcomer is not in the list yet, so the search sees only the managers hired earlier.
  if (tutorialOver && !HaveAssignID(mineType, assignID)) manager->_assignObjectID = assignID;
  managers_[mineType].push_back(manager);
  return manager;
}

// Not const, because asking about a mine without a count creates one of 0.
int ManagerRoster::GetHireManagerCount(MineType mineType) { return _hireManagerData[mineType]; }

void ManagerRoster::PlusHireCount(MineType mineType) { ++_hireManagerData[mineType]; }

BigNumber ManagerRoster::GetHireManagerCost(MineType mineType) {
  return StationTable::Of(type_).GetHireManagerCost(GetHireManagerCount(mineType));
}

void ManagerRoster::UnassignedManager(MineType mineType, int assignObjectID) {
  const auto manager = GetManagerItem(mineType, assignObjectID);
  if (!manager) return;
  manager->_assignObjectID = ManagerItem::kUnassigned;
  // The skill is not cut off here: with 0 left, the next UpdateSec moves it on to cooling and
  // tells the subscribers. A manager who is cooling already keeps the remaining time.
  if (manager->_status == EManagerStatus::InEffect) manager->_timeLeftSec = 0;
}

void ManagerRoster::AssignedManager(MineType mineType, const std::shared_ptr<ManagerItem>& manager,
                                    int assignID) {
  // The station is vacated first, so that two managers never share it through this call.
  UnassignedManager(mineType, assignID);
  const ManagerList hired = GetManagerList(mineType);
  // A manager who is no longer in this mine's list, such as one just sold, gets nothing, though
  // the station has been vacated by then.
  if (std::find(hired.begin(), hired.end(), manager) != hired.end()) manager->_assignObjectID = assignID;
}

void ManagerRoster::RemoveManager(MineType mineType, const std::shared_ptr<ManagerItem>& manager) {
  std::erase(managers_[mineType], manager);
  // Drops the list once it is empty, including one that the lookup above has just created. The
  // hire count stays, so a sale does not make the next hire cheaper.
  if (managers_[mineType].empty()) managers_.erase(mineType);
}

void ManagerRoster::DismissAll(MineType mineType) {
  managers_.erase(mineType);
  _hireManagerData.erase(mineType);
}

void ManagerRoster::UpdateSec() {
  // Over copies of the lists, because subscribers may hire and sell.
  for (const MineType mine : kAllMines) {
    for (const auto& manager : GetManagerList(mine)) manager->UpdateSec();
  }
}

void ManagerRoster::ReadManager(SaveRecord& record) {
  const MineType mine = record.Mine();
  // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // and the fields must be taken in the order of the save.
  const auto skill = record.Enum(EManagerBufKind::LoadingSpeed, EManagerBufKind::MiningSpeed);
  const auto manager =
      MakeManager(skill, record.Enum(EManagerTitle::JuniorTitle, EManagerTitle::SeniorTitle));
  manager->_name = record.Text();
  // Replaces the full skill time that MakeManager has set.
  manager->_timeLeftSec = record.Int(0, kLongestTimerSeconds);
  manager->_count = record.Int(0, kMostHires);
  manager->_status = record.Enum(EManagerStatus::Idle, EManagerStatus::Cooling);
  const int station = manager->_assignObjectID = record.Int();
  manager->_gender = record.Enum(EManagerGender::Female, EManagerGender::Male);
  record.Require(station == ManagerItem::kUnassigned || IsStationIndex(type_, station), "no such station");
  managers_[mine].push_back(manager);
}

void ManagerRoster::LoadManagers() {
  managers_.clear();
  _hireManagerData.clear();
  ReadRecords(managerKey_, kManagerFields, [this](SaveRecord& record) { ReadManager(record); });
  ReadRecords(hireCountKey_, 2, [this](SaveRecord& record) {
    const MineType mine = record.Mine();
    // A mine's first count is kept; emplace does not overwrite it with a second one.
    record.Require(_hireManagerData.emplace(mine, record.Int(0, kMostHires)).second, "repeats a mine");
  });
  if (type_ == EManagerType::Shaft && _hireManagerData.empty()) _hireManagerData[MineType::Gold] = 0;
}

void ManagerRoster::SaveManagers() const {
  SaveWriter managers;
  for (const auto& [mine, hired] : managers_) {
    for (const auto& manager : hired) {
      // Nine values, to match kManagerFields and the reads in ReadManager. Strength and times are
      // left out, since they come from the table again on loading.
      managers.Add(mine, manager->_bufKind, manager->_title, manager->_name, manager->_timeLeftSec,
                   manager->_count, manager->_status, manager->_assignObjectID, manager->_gender);
    }
  }
  managers.Store(managerKey_);

  StorePairs(_hireManagerData, hireCountKey_);
}

}  // namespace lw
