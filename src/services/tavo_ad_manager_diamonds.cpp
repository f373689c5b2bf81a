// The ad manager's two sources of diamonds: the store and the offer wall.
#include "core/localize.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/run_state.h"
#include "sdk/sdk.h"
#include "services/attribution_mgr.h"
#include "services/tavo_ad_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr std::pair<std::string_view, int> kDiamondPacks[] = {
    {"300Diamonds", 300},   {"800Diamonds", 800},   {"1700Diamonds", 1700},
    {"3600Diamonds", 3600}, {"9500Diamonds", 9500}, {"23000Diamonds", 23000}};

struct PurchaseEvents {
  Event<const std::string&> completed;
};

auto FailureLog(std::string_view request) {
  return [request](const std::string& error) { LogDebug("The offer wall's {} failed: {}", request, error); };
}

// For a balance that beats the loading of the wallet: it stays on the wall until there is a wallet to pay.
Routine AskBalanceOnceLoaded() {
  while (!ZGameDataMgr::IsLoaded()) co_await NextFrame();
  sdk::Offers().GetCurrencyBalance();
}

}  // namespace

void TavoAdManager::OnEnable() {
  sdk::Store& store = sdk::Purchasing();
  Listen(store.purchaseCompleted, &TavoAdManager::OnPurchaseCompleted);
  Listen(store.purchaseFailed, &TavoAdManager::OnPurchaseFailed);
  Listen(store.restoreCompleted, &TavoAdManager::OnRestoreCompleted);
  Listen(store.restoreFailed, &TavoAdManager::OnRestoreFailed);

  sdk::OfferWall& wall = sdk::Offers();
  Listen(wall.awardResponse, &TavoAdManager::HandleAwardCurrencyResponse);
  Listen(wall.spendResponse, &TavoAdManager::HandleSpendCurrencyResponse);
  Listen(wall.balanceResponse, &TavoAdManager::HandleGetCurrencyBalanceResponse);
  Listen(wall.earnedCurrency, &TavoAdManager::HandleEarnedCurrency);
  Listen(wall.awardFailed, FailureLog("award"));
  Listen(wall.spendFailed, FailureLog("spending"));
  Listen(wall.balanceFailed, FailureLog("balance request"));
}

void TavoAdManager::CreditDiamonds(int count) {
  ZGameDataMgr::_warehouseDataMgr().PlusGameMoney(count);
  ZGameDataMgr::SaveData();
  Start(AnnounceDiamonds(count));
}

// The offer wall pays during the launch, before there is a window manager to tell the player.
Routine TavoAdManager::AnnounceDiamonds(int count) {
  while (!viewManager()) co_await NextFrame();
  viewManager()->ShowPrompt(Localize("GetGameMoney", count));
}

Event<const std::string&>& TavoAdManager::purchaseCompleted() { return RunState<PurchaseEvents>().completed; }

void TavoAdManager::OnPurchaseCompleted(const sdk::Product* product) {
  CloseOfflineView();
  if (!product) return;
  for (const auto& [name, diamonds] : kDiamondPacks) {
    if (product->name == name) CreditDiamonds(diamonds);
  }
  AttributionMgr::Purchase(product->name, product->price);
  purchaseCompleted()(product->name);
}

void TavoAdManager::OnPurchaseFailed(const sdk::Product* /*product*/) { CloseOfflineView(); }

void TavoAdManager::BuyNonConsumable() { LogDebug("  BuyNonConsumable  00  "); }

void TavoAdManager::ConnectOfferWall() {
  sdk::OfferWall& wall = sdk::Offers();
  LogDebug("{}", wall.IsConnected() ? "True" : "False");
  if (wall.IsConnected()) return;
  wall.Connect();
  wall.connectSucceeded.Connect(*this, &TavoAdManager::HandleOfferWallConnectSuccess);
  wall.contentDismissed.Connect(*this, &TavoAdManager::HandleContentDismiss);
}

void TavoAdManager::HandleOfferWallConnectSuccess() {
  LogDebug("HandleOfferWallConnectSuccess");
  if (!OfferWallPlacement) {
    OfferWallPlacement = sdk::Offers().CreatePlacement(OfferWallPlacementID);
    if (OfferWallPlacement) sdk::Offers().RequestContent(*OfferWallPlacement);
  }
  sdk::Offers().GetCurrencyBalance();
}

void TavoAdManager::HandleContentDismiss(const sdk::Placement& placement) {
  LogDebug("HandleContentDismiss: {}", placement.name);
  sdk::Offers().RequestContent(placement);
}

bool TavoAdManager::IsOfferWallPlacementReady(ADLocation placementID) const {
  if (placementID == ADLocation::AdLocation_Offerwall) {
    return OfferWallPlacement && sdk::Offers().IsContentReady(*OfferWallPlacement);
  }
  return placementID >= ADLocation::AdLocation_Gift && placementID <= ADLocation::AdLocation_Reward;
}

void TavoAdManager::ShowOfferWallPlacement(ADLocation placementID) {
  if (placementID == ADLocation::AdLocation_Offerwall && IsOfferWallPlacementReady(placementID)) {
    sdk::Offers().ShowContent(*OfferWallPlacement);
  }
}

void TavoAdManager::HandleAwardCurrencyResponse(const std::string& currencyName, int balance) {
  LogDebug("HandleAwardCurrencyResponse: {} {}", currencyName, balance);
  sdk::Offers().GetCurrencyBalance();
}

void TavoAdManager::HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance) {
  LogDebug("HandleGetCurrencyBalanceResponse: {} {}", currencyName, balance);
  if (balance < 1) return;
  if (!ZGameDataMgr::IsLoaded()) {
    Start(AskBalanceOnceLoaded());
    return;
  }
  // The local wall keeps its balance in the same store: in one flush, a crash cannot pay it twice.
  const FlushHold together;
  CreditDiamonds(balance);
  AttributionMgr::TrackEvent("OfferWallReward", "1");
  sdk::Offers().SpendCurrency(balance);
}

void TavoAdManager::HandleSpendCurrencyResponse(const std::string& currencyName, int balance) {
  LogDebug("HandleSpendCurrencyResponse: {} {}", currencyName, balance);
}

void TavoAdManager::HandleEarnedCurrency(const std::string& currencyName, int amount) {
  LogDebug("HandleEarnedCurrency: {} {}", currencyName, amount);
  ZGameDataMgr::SaveData();  // For the local wall's balance.
  sdk::Offers().ShowDefaultEarnedCurrencyAlert();
}

}  // namespace lw
