// What the scenes need of the outside services.
#pragma once

#include "engine/scene/stage.h"
#include "scenes/kit/place.h"

namespace lw {

// For the launch scene. Makes the ad manager, the trackers and the stand-ins' screens, which all last for the
// run. `TavoAdManager::HasTimeCheckEnded` tells when the gates of the first mine are decided.
void AddServices(Scene& scene);

inline constexpr Vec2 kNativeAdSize{540, 200};

// A panel that shows a native ad while its window is open. Only its picture takes taps.
Object& AddNativeAdPanel(Object& parent,
                         const kit::Place& place = kit::Bottom(0, 0, kNativeAdSize.x, kNativeAdSize.y));

}  // namespace lw
