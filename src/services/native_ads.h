// A panel that shows the loaded native ad. Each ad fills it once; closing the panel asks for the next.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lw {

namespace sdk {
class NativeAd;
}

class NativeAds : public Component {
 public:
  [[nodiscard]] static bool isNativeAdsEnabled();

  // The content, shown only while an ad is on it.
  Handle<Object> rootTrans;
  // Also the area on which a tap counts as a click on the ad.
  Handle<Image> img_mainAds;
  Handle<Image> img_icon;
  Handle<Text> t_title;
  Handle<Text> t_des;
  Handle<Text> t_install;
  Handle<Text> t_price;
  Handle<Image> rateImage;
  // The sibling "btn_close2", if there is one: the button that `NativeAdsBoxCollider` holds back.
  Handle<Image> btnCloseImage;
  std::string page = "SpeedUp";

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void Clear();
  void Show(sdk::NativeAd& ad);

  std::shared_ptr<Material> rateMat;
  // Kept while it is on the panel, so that its taps count even after the next ad has loaded.
  std::shared_ptr<sdk::NativeAd> shown_;
};

}  // namespace lw
