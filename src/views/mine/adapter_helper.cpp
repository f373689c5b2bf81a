/*
 * Compares the screen's aspect ratio with the reference's once, at the first update.
 */
#include "views/mine/adapter_helper.h"

#include "engine/ui/canvas.h"

namespace lw {

void AdapterHelper::OnFirstUpdate() {
  const Handle<CanvasScaler> scaler = object().Get<CanvasScaler>();
  const Vec2 reference = scaler->referenceResolution();
  // Equal ratios take `value2`.
  const bool wider = kScreenSize.x / kScreenSize.y > reference.x / reference.y;
  scaler->SetMatchWidthOrHeight(static_cast<float>(wider ? value1 : value2));
}

}  // namespace lw
