// The vocabulary of the shelter game: its enumerations, its result codes and its duration text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shelter/named_enum.h"

namespace lw::shelter {

// What an operation answers. A refusal changes nothing; `ApplicationManager::AlertNotice` shows it.
enum class ErrDefine {
  NONE,
  Err_MaxCount,
  Err_MinCount,
  Err_ValueNotMarchCate,
  Err_StoreNotEnoughCapacity,
  Err_NotEnough,
  Err_Value,
  Err_MaxLevel,
  Err_FloorState,
  Err_FloorCanNotAssignmentPeople,
  Err_PersonFull,
  Err_InSameFloor,
  Err_Unknow,
  Err_RoleStateInElevator,
  Err_FloorCateError,
  Err_ExistInForge,
  Err_NotFoundDisignDraw,
  Err_NotInForge,
};

enum class EquipCate { Weapon = 2100, Suit, Ring, BloodBottle, Disinfectant };
enum class PolygonCate { Agriculture, Basicphysics, Forge, Battle, Emergency, WaterResource };

// clang-format off
LW_NAMED_ENUM(FloorCate,
              Locked = 1100, WaterProduct, FoodProduct, ElecProduct, RadioTower, WeaponFactory, MedicalResearch)
LW_NAMED_ENUM(FloorState, Idle, Work, Destroy, Locked, Harvest, Battle)
LW_NAMED_ENUM(Gender, Male, Female)
LW_NAMED_ENUM(RoleState,
              Idle, Work, Explore, Die, ExploreDie, BunkerExplore, BunkerDie, Wait, Harvest, Battle, InElevator)
LW_NAMED_ENUM(Quality, White, Green, Blue, Purple, Orange, Red, All)

LW_NAMED_ENUM(BuffTimeKind, Infinite, Limited)
LW_NAMED_ENUM(BuffCate,
              Base_WaterProductSpeed, Base_FoodProductSpeed, Base_ElecProductSpeed,
              Base_WaterCapacity, Base_FoodCapacity, Base_ElecCapacity, Base_Attack, Base_HP,
              AD_WaterProductSpeed, AD_FoodProductSpeed, AD_ElecProductSpeed,
              AD_WaterCapacity, AD_FoodCapacity, AD_ElecCapacity, AD_UpgradeFloorDes, AD_Attack, AD_HP,
              VIP_WaterProductSpeed, VIP_FoodProductSpeed, VIP_ElecProductSpeed,
              VIP_WaterCapacity, VIP_FoodCapacity, VIP_ElecCapacity, VIP_UpgradeFloorDes, VIP_Attack, VIP_HP,
              Base_ForgeSpeed, Base_EmergencySpeed, Base_Battle,
              AD_ForgeSpeed, AD_EmergencySpeed, AD_Battle,
              VIP_ForgeSpeed, VIP_EmergencySpeed, VIP_Battle,
              Count, None)
LW_NAMED_ENUM(BuffAmountCate,
              WaterProductSpeed = 3333, WaterProductCapacity, FoodProductSpeed, FoodProductCapacity,
              ElecProductSpeed, ElecProductCapacity, UpgradeFloorDes, AmmountAttack, AmmountHP,
              EmergencySpeed, ForgeSpeed)
LW_NAMED_ENUM(BuffRefreshCate,
              Role_Attack = 90, Role_HP, Floor_Speed, Floor_Capacity, Floor_Upgrade, Emergency_Speed, Forge_Speed)

LW_NAMED_ENUM(ObjCate,
              None,
              Foods = 212, Water, Elec, Person, Coin, CurFloor, ManagerLevel, ManagerExp,
              TotalFoodCapacity = 250, TotalWaterCapacity, TotalElecCapacity, TotalPersonCapacity,
              FloorType = 1001,
              Weapon = 2001, Armor, Jewelry,
              Role = 3001, Robot, Pet, Enemy,
              Bandage = 4001, Disinfectant,
              Material = 5001, Treasure = 6001, DesignDraw = 7001)
LW_NAMED_ENUM(StoreCate,
              NONE, FoodStore, WaterStore, ElecStore, CoinStore, Cubby, TreasureBox, RoleStore, PersonCountStore,
              CurFloor)
LW_NAMED_ENUM(PileCate, Single, More, Unlimited)
// clang-format on

// Water, food and electricity floors: those that yield a resource and can be upgraded.
constexpr bool IsProductionFloor(FloorCate cate) {
  return cate == FloorCate::WaterProduct || cate == FloorCate::FoodProduct || cate == FloorCate::ElecProduct;
}

// Truncates toward zero and stops at the ends of `int`; what is not a number counts as 0.
int TruncateToInt(double value);

namespace WholeDefine {

inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_ROLE = 9;
inline constexpr std::string_view plus99 = "99+";
inline constexpr std::string_view maohao = " : ";

// The two leading parts of a duration, such as "01h : 05m".
std::string sec_to_hms(std::int64_t seconds);

}  // namespace WholeDefine
}  // namespace lw::shelter
