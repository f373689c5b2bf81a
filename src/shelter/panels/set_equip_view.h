// The equipment choice: puts a weapon or a piece of armour from the store on a survivor.
#pragma once

#include <map>
#include <vector>

#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "shelter/store/object_id.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

class EquipScrollCell : public BaseScrollCell {
 public:
  Handle<Text> t_equipName, t_attackValue;
  Handle<Image> image, img_equipIcon, img_roleAvatar;
  Handle<Object> currentCell;  // Marks what is worn now.
  Handle<Object> trans_attack;
  Handle<Object> trans_bonuses;  // By how much armour speeds each kind of floor up.
  std::map<BuffCate, Handle<Text>> t_bonuses;
  Handle<Button> btn_Cell;
  bool needClick = true;
  ObjectID curID;
  ObjectID roleID;

  void PrivateDataCallBack(const std::any& row) override;
  // Object 0 is the empty choice.
  void ShowObject(ObjectID id, bool canBeTapped);

 protected:
  void OnCreate() override;

 private:
  void ShowBonuses(int objID);
};

class UI_SetEquipView : public PanelHud {
 public:
  Handle<Text> t_tips;
  Handle<EquipScrollCell> curEquipCell;
  Handle<RecyclingList> list;

  void RefreshLanguage() override;
};

class SetEquipView : public Singleton<SetEquipView>, public ModalPanel {
 public:
  Handle<UI_SetEquipView> _UI_SetEquipView;
  std::vector<ObjectID> dic_equipList;  // By row: the empty choice, if something is worn, then what is held.
  int curChooseID = 0;
  ObjectID roleID;
  ObjCate chooseCate = ObjCate::Weapon;

  void Init(ObjectID _roleID, ObjCate _cate, int _id);
  // Exchanges what the slot holds for this object, or for nothing, and returns to the survivor's panel.
  void Equip(int objID);

 private:
  BaseUIManager& Hud() const override { return *_UI_SetEquipView; }
};

}  // namespace lw::shelter
