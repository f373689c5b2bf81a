/*
 * Answers each load with an ad that the compose function has filled in, and counts loads and
 * clicks. The ad writes its clicks back into the service through a reference, so the service must
 * outlive it.
 */
#include "sdk/local/local_native_ads.h"

#include "engine/platform/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"

namespace lw::sdk {

class LocalNativeAds::Ad final : public NativeAd {
 public:
  explicit Ad(LocalNativeAds& service) : service_(service) {}

  bool RegisterIconObject(Object& object) override {
    auto* picture = object.Get<Graphic>();
    if (!picture) return false;
    picture->catchesTaps = true;
    // A button already on the object is reused, so its other listeners stay and a tap is not
    // handled by two buttons.
    Button& button = object.Get<Button>() ? *object.Get<Button>() : object.Add<Button>();
    taps_ = button.tapped.Subscribe([this] {
      ++service_.clicks_;
      LogDebug("Native ad clicked: {}", headline);
    });
    return true;
  }

 private:
  LocalNativeAds& service_;
  Subscription taps_;
};

void LocalNativeAds::Load(std::string_view /*adUnit*/) {
  ++requests_;
  Stage::Current().Post([this] {
    // Checked when the task runs, so compose may still be set after Load was called.
    if (!compose) return loadFailed("there is no ad to show");
    const std::shared_ptr<NativeAd> ad = std::make_shared<Ad>(*this);
    compose(*ad);
    loaded(ad);
  });
}

}  // namespace lw::sdk
