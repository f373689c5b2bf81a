/*
 * Keeps the latest native ad in the run's state, with one flag for an unused ad and one for a load
 * under way. A load is asked for, waits out a delay and ends in one of two handlers, both of which
 * allow the next. Panels poll for readiness, take the ad and then mark it used.
 */
#include "services/native_ad_manager.h"

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "sdk/sdk.h"

namespace lw {
namespace {

constexpr float kRequestDelay = 1;

struct NativeAdState {
  Handle<NativeAdManager> instance;
  std::shared_ptr<sdk::NativeAd> nativeAd;
  bool unifiedNativeAdLoaded = false;
  bool isLoading = false;
};

NativeAdState& State() { return RunState<NativeAdState>(); }

}  // namespace

Handle<NativeAdManager> NativeAdManager::instance() { return State().instance; }

void NativeAdManager::OnCreate() {
  sdk::NativeAdService& source = sdk::NativeAdSource();
  source.Initialize();
  source.loaded.Connect(*this, &NativeAdManager::HandleUnifiedNativeAdLoaded);
  source.loadFailed.Connect(*this, &NativeAdManager::HandleNativeAdFailedToLoad);
  State().instance = this;
  // Comes after the handlers and the instance are set: without an instance the call would return
  // and load nothing.
  LoadNewNative();
  object().KeepAcrossScenes();
}

void NativeAdManager::LoadNewNative() {
  NativeAdManager* manager = instance().get();
  // The exchange tests and sets the flag in one step, and is skipped when there is no manager, so
  // the flag cannot stick.
  if (!manager || std::exchange(State().isLoading, true)) return;
  manager->After(kRequestDelay, [manager] { manager->RequestNativeAd(); });
}

void NativeAdManager::RequestNativeAd() {
  sdk::NativeAdSource().Load(AppSettings().GetString("native_ad_unit"));
}

void NativeAdManager::HandleUnifiedNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad) {
  LogDebug("Unified Native ad loaded.");
  State().nativeAd = ad;
  State().unifiedNativeAdLoaded = true;
  State().isLoading = false;
}

// Does not retry by itself; an ad loaded earlier stays available.
void NativeAdManager::HandleNativeAdFailedToLoad(const std::string& message) {
  LogDebug("Native ad failed to load: {}", message);
  State().isLoading = false;
}

bool NativeAdManager::IsNativeReady() { return State().unifiedNativeAdLoaded; }

// Only the flag drops. The ad itself stays until another replaces it.
void NativeAdManager::SetNativeHasUsed() { State().unifiedNativeAdLoaded = false; }

std::shared_ptr<sdk::NativeAd> NativeAdManager::GetNativeAdData() { return State().nativeAd; }

}  // namespace lw
