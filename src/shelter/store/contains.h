// The counter of a pile, and the record of an equipment slot.
#pragma once

#include "shelter/store/entity.h"

namespace lw::shelter {

class Contains : public BaseComponent {
 public:
  int count = 0;
  PileCate pileCate = PileCate::Unlimited;
  int maxCount = 0;  // The ceiling of a More pile.

  using BaseComponent::Init;
  void Init(PileCate pile, int ceiling);

  // A Single pile takes exactly 1. A More pile stops at 0 and at its ceiling, and says so when it was pushed
  // past them. An Unlimited pile stops at 0.
  ErrDefine Add(int n);
  ErrDefine SetValue(int n);
};

struct Slot {
  ObjCate mCate;
  int SlotID;
  int ObjID = 0;  // 0 while empty.
  int ObjCount = 0;

  Slot(ObjCate cate, int index) : mCate(cate), SlotID(index) {}

  // Fills the slot only while it is empty.
  void SetObject(int objID, int count);
};

}  // namespace lw::shelter
