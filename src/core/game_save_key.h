// The keys under which the mining game keeps the player's state in the preferences store. Saves depend on
// their exact spelling.
#pragma once

namespace lw {

// The text on the right is what identifies an entry, not the name of the constant. A constant can
// be renamed freely, but after a change to its text a read no longer finds what was written under
// the old one. All the texts differ from each other, and a new one must too, or two values would
// overwrite each other in the store.
struct GameSaveKey {
  static constexpr char _PLAYER_LV[] = "Player_LV";
  static constexpr char _HIRE_SHAFT_MANAGER_COUNT[] = "Hire_Shaft_Manager_Count";
  static constexpr char _HIRE_ELEVATOR_MANAGER_COUNT[] = "Hire_Elevator_Manager_Count";
  static constexpr char _HIRE_WAREHOUSE_MANAGER_COUNT[] = "Hire_Warehouse_Manager_Count";
  static constexpr char _PLAYER_GAME_COIN[] = "Player_Game_Coin";
  static constexpr char _PLAYER_GAME_MONEY[] = "Player_Game_Money";
  static constexpr char _PLAYER_SIGN_REWARD[] = "Player_Sign_Reward";
  static constexpr char _PLAYER_SIGN_REWARD_FLAG[] = "Player_Sign_Reward_Flag";
  static constexpr char _PLAYER_LOGIN_TIME[] = "Player_Login_Time";
  // The text ends in "01", which the constant's name does not show; without these digits it would
  // be a different key.
  static constexpr char _PLAYER_INSTALL_TIME[] = "Player_Install_Time01";
  static constexpr char _PLAYER_LOGOUT_TIME[] = "Player_Logout_Time";
  static constexpr char _PLAYER_OFFLINE_SEC[] = "Player_Offline_Sec";
  static constexpr char _PLAYER_PROP_PREFIX[] = "Player_Prop_Prefix";
  // The next three constants have texts close to this one, but each names an entry of its own, so
  // none can stand in for another.
  static constexpr char _PLAYER_BOOSTS_KEY[] = "Player_Boosts_Key";
  static constexpr char _PLAYER_BOOST_USING_KEY[] = "Player_Boost_Using_Key";
  static constexpr char _PLAYER_BOOST_BUY_KEY[] = "Player_Boost_Buy_Key";
  static constexpr char _PLAYER_AD_BOOST_KEY[] = "Player_AD_Boost_Key";
  static constexpr char _PLAYER_ELEVATOR_KEY[] = "Player_Elevator_Key";
  static constexpr char _PLAYER_SHAFT_KEY[] = "Player_Shaft_Key";
  static constexpr char _PLAYER_SHAFT_MANAGER_KEY[] = "Player_Shaft_Manager_Key";
  // From here the texts mix upper and lower case within one key, as in "skillpoint_saleinfo"
  // between "Player" and "Key". Bringing them into line with their neighbours would cut the link
  // to existing saves.
  static constexpr char _PLAYER_SKILLPOINT_SALEINFO_KEY[] = "Player_skillpoint_saleinfo_Key";
  static constexpr char _PLAYER_SKILLPOINT_INFO_KEY[] = "Player_skillpoint_info_Key";
  static constexpr char _PLAYER_SKILLLEVEL_INFO_KEY[] = "Player_skilllevel_info_Key";
  // The constant's own name is in mixed case here and in the next line, unlike
  // _PLAYER_SHAFT_MANAGER_KEY, and code that uses it must spell it so.
  static constexpr char _PLAYER_Elevator_MANAGER_KEY[] = "Player_Elevator_Manager_Key";
  static constexpr char _PLAYER_Warehouse_MANAGER_KEY[] = "Player_Warehouse_Manager_Key";
  static constexpr char _PLAYER_WAREHOUSE_KEY[] = "Player_Warehouse_Key";
  // The lower-case texts start here, but some further down, such as "Player_Chests_Key", are
  // capitalised again, so a text cannot be derived from its constant's name by a rule.
  static constexpr char _MUSIC_OFF_ON[] = "music_off_on";
  static constexpr char _PLAYER_GUIDE[] = "player_guide";
  static constexpr char _PLAYER_GUIDE_INDEX[] = "player_guide_index";
  static constexpr char _CUR_MINE_SCENE[] = "cur_mine_scene";
  static constexpr char _ACHIEVEMENT_INFO[] = "achievement_info";
  static constexpr char _BARRIER_INFO[] = "barrier_info";
  static constexpr char _PLAYER_CHEAT[] = "player_cheat";
  static constexpr char _PLAYER_MINE_UNLOCK_INFO[] = "player_mine_unlock_info";
  static constexpr char _PLAYER_MINE_PRESTIGE_INFO[] = "player_mine_prestige_info";
  static constexpr char _PLAYER_OPEN_ACHIEVEMENT[] = "player_open_achievement";
  static constexpr char _PLAYER_OPEN_DAILY[] = "player_open_daily";
  static constexpr char _PLAYER_OPEN_SPIN[] = "player_open_spin";
  static constexpr char _PLAYER_RECORD_TIME[] = "Player_record_Time";
  static constexpr char _PLAYER_CHEST_BUY_KEY[] = "Player_chest_buy_key";
  static constexpr char _PLAYER_CHESTS_KEY[] = "Player_Chests_Key";
  static constexpr char _PLAYER_CARDS_KEY[] = "Player_Cards_Key";
  static constexpr char _PLAYER_CARDS_USING_KEY[] = "Player_Cards_Using_Key";
  // The text starts with "Play_", not "Player_" as the constant's name suggests. Existing entries
  // are stored under this spelling.
  static constexpr char _PLAYER_CURRENT_TASK_INFO[] = "Play_Current_Task_Info";
  static constexpr char _SOUND_OFF_ON[] = "sound_off_on";
  static constexpr char _REDPACKET_SHAFT_LEVEL[] = "redpacket_shaft_level";
  static constexpr char _REDPACKET_ELEVATOR_LEVEL[] = "redpacket_elevator_level";
  static constexpr char _REDPACKET_WAREHOUSE_LEVEL[] = "redpacket_warehouse_level";
  static constexpr char _REDPACKET_OPEN_COUNT[] = "redpacket_open_count";
};

}  // namespace lw
