// The mining game's game-wide constants.
#pragma once

#include <string>

namespace lw {

struct GameConst {
  static constexpr char _CONFIG_PATH[] = "Config/";
  static constexpr char _NUMBER_UNIT_FILE[] = "UnitInfo";
  // Joins the fields and records of every save string.
  static constexpr char _SPLIT_PARAM[] = "===";
  // Differs from _SPLIT_PARAM, so a text can be cut at two levels without one separator matching
  // the other.
  static constexpr char _SPLIT_MAP_PARAM[] = "&&&";

  static constexpr int _MAX_LOGIN_REWARD_DAY = 7;

  // The three id ranges are adjacent and do not overlap, and each end is the last id inside its
  // range: 199999 is a shaft id and 200000 an elevator id. Moving one bound means moving its
  // neighbour.
  static constexpr int _SHAFT_ID_BEGIN = 100000;
  static constexpr int _SHAFT_ID_END = 199999;
  static constexpr int _ELEVATOR_ID_BEGIN = 200000;
  static constexpr int _ELEVATOR_ID_END = 299999;
  static constexpr int _WAREHOUSE_ID_BEGIN = 300000;
  static constexpr int _WAREHOUSE_ID_END = 399999;

  static constexpr int _SHAFT_MAX_COUNT = 30;
  static constexpr int _MAX_SHAFT_LEVEL = 800;
  static constexpr int _MAX_WAREHOUSE_LEVEL = 2400;
  static constexpr int _MAX_ELEVATOR_LEVEL = 2400;
  // In seconds: 32 hours are 115200, which is eight times the 14400 of _ADBOOST_SECOND_ONCE.
  static constexpr int _MAX_ADBOOST_SECOND = 32 * 3600;
  static constexpr int _ADBOOST_SECOND_ONCE = 4 * 3600;
  static constexpr int _MAX_PRESTIGE_LEVEL = 5;
  static constexpr int _MAX_SKILL_LEVEL = 10;

  // The setting "des_key".
  static std::string _DES_KEY();
};

}  // namespace lw
