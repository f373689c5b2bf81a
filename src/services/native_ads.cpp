/*
 * Fills a panel with the manager's native ad. While active, it checks each frame for an unused ad,
 * keeps a share of it, draws it and marks it used. Disabling the panel requests another ad and
 * empties the content.
 */
#include "services/native_ads.h"

#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/run_state.h"
#include "services/native_ad_manager.h"

namespace lw {
namespace {

struct PanelState {
  bool enabled = false;
};

// Gives the image a material of its own, so that textures and values set here do not show on
// others sharing the original.
std::shared_ptr<Material> OwnMaterial(Image& image) {
  return image.material = image.material ? image.material->Copy() : std::make_shared<Material>();
}

}  // namespace

bool NativeAds::isNativeAdsEnabled() { return RunState<PanelState>().enabled; }

void NativeAds::OnCreate() {
  Clear();
  const Object* parent = object().parent();
  if (const Object* button = parent ? parent->Find("btn_close2") : nullptr; button && button->Get<Image>()) {
    LogError("btn_close2 find");
    btnCloseImage = button->Get<Image>();
  }
}

void NativeAds::OnEnable() { RunState<PanelState>().enabled = true; }

void NativeAds::OnDisable() {
  NativeAdManager::LoadNewNative();
  RunState<PanelState>().enabled = false;
  Clear();
}

void NativeAds::Clear() {
  OwnMaterial(*img_mainAds);
  OwnMaterial(*img_icon);
  // Taken again on each clear, because the copy replaces the image's material and the old pointer
  // would no longer affect it.
  rateMat = OwnMaterial(*rateImage);
  rootTrans->SetActive(false);
  shown_ = nullptr;
}

void NativeAds::OnFrame() {
  if (!NativeAdManager::IsNativeReady()) return;
  shown_ = NativeAdManager::GetNativeAdData();
  Show(*shown_);
  // Without this the same ad would be shown and registered again on the next frame.
  NativeAdManager::SetNativeHasUsed();
}

void NativeAds::Show(sdk::NativeAd& ad) {
  rootTrans->SetActive(true);
  if (ad.icon) img_icon->material->SetTexture(Material::kMainTexture, ad.icon);
  if (!ad.images.empty()) img_mainAds->material->SetTexture(Material::kMainTexture, ad.images.front());
  t_title->SetText(ad.headline);
  t_des->SetText(ad.body);
  t_install->SetText(ad.callToAction);
  t_price->SetText(ad.price);
  // Scales the stars to a fraction: 4.5 of 5 gives 0.9.
  rateMat->SetFloat(Material::kProgress, ad.starRating / sdk::NativeAd::kMostStars);
  LogDebug("Native ad: {} | {} | {} | {} | {} | {}", ad.headline, ad.body, ad.callToAction, ad.price,
           ad.advertiser, ad.store);
  if (!ad.RegisterIconObject(img_mainAds->object())) LogError("Handle failure to register ad asset.");
}

}  // namespace lw
