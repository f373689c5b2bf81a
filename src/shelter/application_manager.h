// The hub of the shelter game. It holds the configuration and the live save records, starts the game up in a
// fixed order, keeps the capacity totals and the radio tower's cool-down, and has the one modal slot.
#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "engine/render/sprite.h"
#include "shelter/config/shelter_config.h"
#include "shelter/i_dialog.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class ApplicationManager : public Singleton<ApplicationManager>, public ShelterConfig, public SaveRecords {
 public:
  // The fallback, coins, food, water, electricity, persons.
  std::array<Sprite, 6> resIcons;
  Sprite rightIcon;
  Sprite wrongIcon;

  // A modal panel is open, and taps must not reach the world.
  bool IsDialogEnable = false;

  // The saves have been loaded and the world has been built from them.
  bool HasStarted() const { return started_; }

  // Both answer the empty text for a kind that has no name.
  std::string GetFloorName(FloorCate cate) const;
  std::string GetResName(ObjCate cate) const;
  Sprite GetResIcon(ObjCate cate) const;
  Sprite GetRightWrongIcon(bool met) const { return met ? rightIcon : wrongIcon; }

  void AlertNotice(std::string_view text) const;
  // NONE shows nothing.
  void AlertNotice(ErrDefine code) const;

  // Closes the panel that holds the slot, then gives it to this one, which must be a component.
  void SetDialog(IDialog& dialog);
  // Frees the slot if this panel holds it; clears `IsDialogEnable` in every case.
  void UnSetDialog(IDialog& dialog);

  // Recomputes the capacity total of food, water, electricity or persons, and tells the top bar.
  void AmmountResourceCapacity(ObjCate cate);

  std::string GetUnit(int index) const { return _Unit.GetExtensionWithIndex(index); }
  std::string AppendFromUnit(int value, int unit) const { return _Unit.AppendFromUnit(value, unit); }
  std::string AppendFromUnit(float value, int unit) const { return _Unit.AppendFromUnit(value, unit); }
  std::string AppendFromUnit(double value, int unit, bool needFloat) const {
    return _Unit.AppendFromUnit(value, unit, needFloat);
  }

  // Deletes every key of the preferences store.
  void ClearPlayerData();

 protected:
  void OnCreate() override;
  void OnFirstUpdate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;

  void RegisterAction();
  void InitConfig();
  void SeedStoreHouse();
  void InitXmlData();
  bool HasFloor(int index) const;
  void RecountFloorsReached();
  void CompleteFloorRecords();
  void ReconcileRoleRecords();
  void InitRoleData();
  void InitFloor();
  float FloorTotal(ObjCate cate) const;
  IDialog* OpenDialog() const { return dynamic_cast<IDialog*>(_IDialog.get()); }

  Handle<Component> _IDialog;
  bool started_ = false;
};

// The scene's hub. Throws a `std::logic_error` when there is none.
ApplicationManager& Hub();

}  // namespace lw::shelter
