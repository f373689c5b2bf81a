/*
 * Keeps the count of a pile within the limits of its kind, and fills a slot only while it is
 * empty.
 */
#include "shelter/store/contains.h"

#include <algorithm>

namespace lw::shelter {

void Contains::Init(PileCate pile, int ceiling) {
  pileCate = pile;
  maxCount = ceiling;
  Init();
}

ErrDefine Contains::Add(int n) {
  // Added as doubles, since the sum of two ints could overflow.
  const int sum = TruncateToInt(static_cast<double>(count) + n);
  switch (pileCate) {
    case PileCate::Single: return n == 1 ? SetValue(1) : ErrDefine::Err_ValueNotMarchCate;
    case PileCate::More:
      // With a ceiling of 10, adding 5 to 8 stores 10 and returns `Err_MaxCount`.
      count = std::clamp(sum, 0, maxCount);
      if (sum > maxCount) return ErrDefine::Err_MaxCount;
      return sum < 0 ? ErrDefine::Err_MinCount : ErrDefine::NONE;
    case PileCate::Unlimited: return SetValue(std::max(sum, 0));
  }
  return ErrDefine::NONE;
}

ErrDefine Contains::SetValue(int n) {
  count = n;
  return ErrDefine::NONE;
}

void Slot::SetObject(int objID, int count) {
  if (ObjID != 0) return;
  ObjID = objID;
  ObjCount = count;
}

}  // namespace lw::shelter
