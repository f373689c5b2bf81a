// The shelter's fixed texts. Each is looked up when it is called, so it is always in the current language:
// `ApplicationLanguage::Text_LevelDes(3)` gives "Lv. 3".
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace lw::shelter {

// A key that can be called like a function. The call packs its arguments and hands them to
// `Format`, which fetches the text from `LanguageManager` and fills it in. The result is a plain
// string that does not follow a later change of language, so whoever keeps one on screen has to
// call again when `LanguageManager::OnChangeLanguage` fires.
struct DisplayText {
  // A view that owns nothing, so the characters must outlive this object; the literals below last
  // for the whole program. It also serves as the text itself when the table has no such key.
  std::string_view key;

  // The arguments fill {0}, {1} and so on.
  template <class... Args>
  std::string operator()(const Args&... args) const {
    // The packed arguments refer to `args` and to a temporary that lives until the end of this
    // statement, so `Format` must use them at once and not keep them. Since the text is known only
    // at run time, the compiler cannot check the arguments against its placeholders; a mismatch
    // shows up when the text is called. Formatting happens even without arguments, so a literal
    // brace in a text has to be doubled.
    return Format(fmt::make_format_args(args...));
  }

 private:
  // Takes the arguments with their types erased, so that one body in the source file serves all
  // the instantiations of the call operator and this header need not know `LanguageManager`. It is
  // a private function and not private data, which keeps the struct an aggregate and lets the
  // `{"…"}` initializers below work.
  std::string Format(fmt::format_args args) const;
};

// The keys that code may use by name, so that a misspelt one fails to compile. Each constant is
// spelt exactly like its key; keep the two the same when renaming. A new constant also needs a row
// in a file of "Shelter/texts", or the call logs an error and gives back the key. Being `static
// constexpr`, the members need no definition in a source file.
struct DisplayTexts {
  static constexpr DisplayText Text_btn_all{"Text_btn_all"};
  static constexpr DisplayText Text_btn_armor{"Text_btn_armor"};
  // Keys are compared with regard to case, so the capital B here counts: "Text_btn_Assign" would
  // be a different key.
  static constexpr DisplayText Text_Btn_Assign{"Text_Btn_Assign"};
  static constexpr DisplayText Text_btn_desUnlock{"Text_btn_desUnlock"};
  static constexpr DisplayText Text_btn_search{"Text_btn_search"};
  static constexpr DisplayText Text_btn_weapon{"Text_btn_weapon"};
  static constexpr DisplayText Text_CapacityTitleDes{"Text_CapacityTitleDes"};
  static constexpr DisplayText Text_CellCount{"Text_CellCount"};
  static constexpr DisplayText Text_cond_title{"Text_cond_title"};
  static constexpr DisplayText Text_CurrentDes{"Text_CurrentDes"};
  static constexpr DisplayText Text_des_tapClose{"Text_des_tapClose"};
  static constexpr DisplayText Text_des_watchAds{"Text_des_watchAds"};
  static constexpr DisplayText Text_ElecProductName{"Text_ElecProductName"};
  static constexpr DisplayText Text_Err_FloorState{"Text_Err_FloorState"};
  static constexpr DisplayText Text_Err_InSameFloor{"Text_Err_InSameFloor"};
  static constexpr DisplayText Text_Err_MaxCount{"Text_Err_MaxCount"};
  static constexpr DisplayText Text_Err_MinCount{"Text_Err_MinCount"};
  static constexpr DisplayText Text_Err_SomethingErr{"Text_Err_SomethingErr"};
  static constexpr DisplayText Text_Err_StoreNotEnoughCapacity{"Text_Err_StoreNotEnoughCapacity"};
  static constexpr DisplayText Text_Err_Value{"Text_Err_Value"};
  static constexpr DisplayText Text_Err_ValueNotMarchCate{"Text_Err_ValueNotMarchCate"};
  static constexpr DisplayText Text_FloorDes{"Text_FloorDes"};
  static constexpr DisplayText Text_FloorIndexInModelDes{"Text_FloorIndexInModelDes"};
  static constexpr DisplayText Text_FoodProductName{"Text_FoodProductName"};
  static constexpr DisplayText Text_LevelDes{"Text_LevelDes"};
  static constexpr DisplayText Text_MedicalResearchName{"Text_MedicalResearchName"};
  // The digits are simply part of the key. Nothing in this struct builds a key from a number, so
  // each such text needs a line of its own.
  static constexpr DisplayText Text_Name_2000000{"Text_Name_2000000"};
  static constexpr DisplayText Text_Name_2001000{"Text_Name_2001000"};
  static constexpr DisplayText Text_Name_2002000{"Text_Name_2002000"};
  static constexpr DisplayText Text_Name_2003000{"Text_Name_2003000"};
  static constexpr DisplayText Text_Name_2004000{"Text_Name_2004000"};
  static constexpr DisplayText Text_Name_2005000{"Text_Name_2005000"};
  static constexpr DisplayText Text_Name_2010000{"Text_Name_2010000"};
  static constexpr DisplayText Text_Name_2011000{"Text_Name_2011000"};
  static constexpr DisplayText Text_Name_2012000{"Text_Name_2012000"};
  static constexpr DisplayText Text_Name_2013000{"Text_Name_2013000"};
  static constexpr DisplayText Text_Name_2014000{"Text_Name_2014000"};
  static constexpr DisplayText Text_Name_2015000{"Text_Name_2015000"};
  static constexpr DisplayText Text_Name_2030000{"Text_Name_2030000"};
  static constexpr DisplayText Text_Name_2030001{"Text_Name_2030001"};
  static constexpr DisplayText Text_Name_2040000{"Text_Name_2040000"};
  static constexpr DisplayText Text_Name_2041000{"Text_Name_2041000"};
  static constexpr DisplayText Text_Name_2042000{"Text_Name_2042000"};
  static constexpr DisplayText Text_Name_2043000{"Text_Name_2043000"};
  static constexpr DisplayText Text_Name_2044000{"Text_Name_2044000"};
  static constexpr DisplayText Text_Name_Agriculture{"Text_Name_Agriculture"};
  static constexpr DisplayText Text_Name_Basisphysics{"Text_Name_Basisphysics"};
  static constexpr DisplayText Text_Name_Battle{"Text_Name_Battle"};
  static constexpr DisplayText Text_Name_Emergency{"Text_Name_Emergency"};
  static constexpr DisplayText Text_Name_Forge{"Text_Name_Forge"};
  static constexpr DisplayText Text_Name_WaterResource{"Text_Name_WaterResource"};
  // Differs from the start of the next key in case alone; neither stands in for the other.
  static constexpr DisplayText Text_NONE{"Text_NONE"};
  static constexpr DisplayText Text_None_Equipments{"Text_None_Equipments"};
  static constexpr DisplayText Text_NotEnoughResource{"Text_NotEnoughResource"};
  static constexpr DisplayText Text_PersonLimit{"Text_PersonLimit"};
  static constexpr DisplayText Text_RadioDes1{"Text_RadioDes1"};
  static constexpr DisplayText Text_RadioDes2{"Text_RadioDes2"};
  static constexpr DisplayText Text_RadioTowerName{"Text_RadioTowerName"};
  static constexpr DisplayText Text_ResNumData{"Text_ResNumData"};
  static constexpr DisplayText Text_ResourceCoins{"Text_ResourceCoins"};
  static constexpr DisplayText Text_ResourceElec{"Text_ResourceElec"};
  static constexpr DisplayText Text_ResourceFood{"Text_ResourceFood"};
  static constexpr DisplayText Text_ResourcePerson{"Text_ResourcePerson"};
  static constexpr DisplayText Text_ResourcesTitleDes{"Text_ResourcesTitleDes"};
  static constexpr DisplayText Text_ResourceWater{"Text_ResourceWater"};
  static constexpr DisplayText Text_title_unlock{"Text_title_unlock"};
  static constexpr DisplayText Text_TitleWithLv{"Text_TitleWithLv"};
  static constexpr DisplayText Text_unlock_conditionDes{"Text_unlock_conditionDes"};
  static constexpr DisplayText Text_UpgradeBtnDes{"Text_UpgradeBtnDes"};
  static constexpr DisplayText Text_UpgradeTitleDes{"Text_UpgradeTitleDes"};
  static constexpr DisplayText Text_WaterProductName{"Text_WaterProductName"};
  static constexpr DisplayText Text_WeaponFactoryName{"Text_WeaponFactoryName"};
};

}  // namespace lw::shelter
