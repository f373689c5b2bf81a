// One floor of the shelter. While survivors work on it, it counts a production time down and then waits for
// the tap that harvests it. Its state lives in the save record that it shares with the hub.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "shelter/save/save_records.h"

namespace lw {
class Text;
}

namespace lw::shelter {

class Floor : public Component, public WorldTapTarget {
 public:
  Handle<Object> elevatorTrans;  // The elevator's stop.
  Handle<Object> inFloorPos;     // Where a survivor who leaves the cabin walks to.
  std::vector<Handle<Object>> arr_workPos;
  Handle<Text> t_level, t_floor;
  Handle<Object> obj_lockState, obj_idle, obj_harvest, obj_work, obj_destroy;
  Handle<Object> trans_effectBegin;  // Where the icons of a harvest start.

  FloorCate mCate = FloorCate::WaterProduct;
  Quality mQuality = Quality::White;
  ObjCate productCate = ObjCate::None;
  int baseProductTime = 0;  // Seconds, before speed buffs.
  int baseProductData = 0;  // What one harvest yields.
  int curMaxTime = 0;       // Seconds, after speed buffs.
  int preMaxTime = 0;       // The same before the last recomputation.
  std::shared_ptr<S_FloorData> nodeData;
  // Those who stand here; the record also lists those on their way.
  std::map<ObjectID, Handle<Object>> dic_role;
  std::map<int, ObjectID> dic_rolePos;  // The work positions that are taken.

  // Takes the record and recomputes the floor. A running countdown keeps its fraction.
  virtual void SetData(std::shared_ptr<S_FloorData> record);
  // Recomputes the floor; work stops when nobody stands on it.
  void RefreshFloorData();
  // Makes the texts, the indicators and the survivors follow the record.
  void RefreshModelData();
  void RefreshRoleState();
  // The floor starts working.
  virtual void ArrangeRoleState();

  // Gives the survivor a work position, to which it runs unless `immediately`.
  void SetRole(ObjectID id, Object& role, bool immediately);
  void RemoveRole(ObjectID id);
  // What the practice and the armour of the floor's survivors add to a skill.
  double GetRoleBaseBuff(BuffCate cate) const;

  virtual void DecreaseTime();
  // The countdown is over, and the harvest waits.
  void HarvestEffect();
  virtual void HarvestCallback();
  // The icons of a harvest have arrived.
  void OnCompleteAddRes();

  void TouchFloor();
  bool ReachedByTapAt(Vec2 point) const override;

 protected:
  // The production time before speed buffs.
  virtual int BaseTime() const;
  void PostRefresh() const;

 private:
  void OnFrame() override;
  int BuffedTime() const;
  void RescaleCountdown();
  int TakeWorkPosition(ObjectID id);
};

}  // namespace lw::shelter
