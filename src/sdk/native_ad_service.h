// The service that supplies ads for the game to draw in its own panels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/event.h"

namespace lw {
class Object;
}

namespace lw::sdk {

class NativeAd {
 public:
  static constexpr float kMostStars = 5;

  virtual ~NativeAd() = default;

  // From now on a tap on the object counts as a click on the ad. False when that cannot be arranged.
  virtual bool RegisterIconObject(Object& object) = 0;

  Sprite icon;
  std::vector<Sprite> images;
  std::string headline;
  std::string body;
  std::string callToAction;
  std::string price;
  std::string advertiser;
  std::string store;
  float starRating = 0;
};

class NativeAdService {
 public:
  virtual ~NativeAdService() = default;

  virtual void Initialize() = 0;
  virtual void Load(std::string_view adUnit) = 0;

  Event<const std::shared_ptr<NativeAd>&> loaded;
  Event<const std::string& /*message*/> loadFailed;
};

}  // namespace lw::sdk
