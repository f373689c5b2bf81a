/*
 * Copies the store's objects into one table per tab and shows the chosen one as a list. `Init`
 * builds the tables and then calls `EnableHud`; a tab press sets `curCate` and refreshes, and each
 * cell finds its entry by row in the current table. The tables are snapshots, so a change in the
 * store needs another `Init` to show.
 */
#include "shelter/panels/bag_scroll_view.h"

#include <algorithm>

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;
using enum ObjCate;

// Rows stay grouped by category, in the order given.
BagScrollView::Table Held(std::initializer_list<ObjCate> cates) {
  BagScrollView::Table table;
  for (const ObjCate cate : cates) {
    const BagScrollView::Table counts = HeldObjects(cate);
    table.insert(table.end(), counts.begin(), counts.end());
  }
  return table;
}

}  // namespace

void BagScrollView::Init() {
  dic_weapon = Held({Weapon});
  dic_armor = Held({Armor});
  dic_material = Held({Bandage, Disinfectant, ObjCate::Material});
  dic_all = Held({Weapon, Armor, Bandage, Disinfectant, ObjCate::Material});
  EnableHud();
}

const BagScrollView::Table& BagScrollView::CurrentTable() const {
  switch (curCate) {
    case BagCate::Weapon: return dic_weapon;
    case BagCate::Armor: return dic_armor;
    case BagCate::Material: return dic_material;
    default: return dic_all;
  }
}

void UI_BagScrollView::OnCreate() {
  for (const BagCate cate : {BagCate::All, BagCate::Weapon, BagCate::Armor, BagCate::Material}) {
    TabOf(cate).Calls(*this, [this, cate] {
      BagScrollView::Instance()->curCate = cate;
      RefreshLanguage();
    });
  }
}

Button& UI_BagScrollView::TabOf(BagCate cate) const {
  // The buttons stand in the order of `BagCate`: `Armor` is 2 and gives `btn_equip`.
  return *std::array{btn_all, btn_weapon, btn_equip, btn_material}.at(static_cast<std::size_t>(cate));
}

void UI_BagScrollView::RefreshLanguage() {
  const BagScrollView& bag = *BagScrollView::Instance();
  t_close->SetText(Texts::Text_des_tapClose());
  tabs->Choose(TabOf(bag.curCate));
  list->ShowRows(bag.CurrentTable().size());
  emptyNote->SetActive(bag.CurrentTable().empty());
}

void BagScrollCell::PrivateDataCallBack(const std::any& row) {
  const auto* entry = EntryAt(BagScrollView::Instance()->CurrentTable(), row);
  // With no entry for the row, the cell is left as it was.
  if (!entry) return;
  objID = entry->first;
  t_equipName->SetText(Texts::GetObjName(objID.oID));
  t_count->SetText(Texts::Text_CellCount(entry->second));
  img_equipIcon->SetSprite(ObjSprite(objID.oID));
  img_quality->SetSprite(QualityPlate(objID.oID));

  const EquipData::WeaponNode* weapon = Hub().equipData.GetWeapon(objID.oID);
  // Set both ways, because a cell that showed a weapon may be filled again with something else.
  trans_attack->SetActive(weapon != nullptr);
  if (weapon) t_attackValue->SetText(AttackText(*weapon));
}

}  // namespace lw::shelter
