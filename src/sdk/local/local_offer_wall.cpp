/*
 * Imitates an offer wall whose balance is kept in the preferences. The calls build on one another:
 * a connection allows placements, requested content allows one showing, and only a wall that is
 * showing can be dismissed. Results are posted to the stage, so they arrive after the call that
 * caused them has returned.
 */
#include "sdk/local/local_offer_wall.h"

#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"

namespace lw::sdk {
namespace {

constexpr char kBalanceKey[] = "local_offer_wall_balance";
constexpr char kCurrency[] = "Diamonds";
constexpr char kUnreachable[] = "the offer wall cannot be reached";

// The store is the game's, and only the game knows when it holds a whole state that may be flushed.
void StoreBalance(int balance) { Prefs().SetInt(kBalanceKey, balance); }

}  // namespace

// A negative number in the store counts as an empty balance.
int LocalOfferWall::Balance() const { return std::max(Prefs().GetInt(kBalanceKey), 0); }

void LocalOfferWall::Connect() {
  Stage::Current().Post([this] {
    connected_ = reachable;
    if (connected_) connectSucceeded();
  });
}

std::optional<Placement> LocalOfferWall::CreatePlacement(std::string_view name) {
  if (!connected_) return std::nullopt;
  return Placement{std::string(name)};
}

void LocalOfferWall::RequestContent(const Placement& /*placement*/) {
  Stage::Current().Post([this] { contentReady_ = reachable; });
}

void LocalOfferWall::ShowContent(const Placement& placement) {
  // Reads and clears the flag in one step, so each showing needs a new RequestContent, and a call
  // without content changes nothing.
  if (!std::exchange(contentReady_, false)) return;
  showing_ = placement;
  if (presenter_) presenter_->ShowOfferWall();
}

void LocalOfferWall::CompleteOffer() {
  if (!showing_ || !HasOffer()) return;
  StoreBalance(kOfferReward);
  Stage::Current().Post([this] { earnedCurrency(kCurrency, kOfferReward); });
}

void LocalOfferWall::Dismiss() {
  if (!showing_) return;
  // The placement is copied into the task before the reset below empties showing_; the other way
  // round there would be nothing left to report.
  Stage::Current().Post([this, placement = *showing_] { contentDismissed(placement); });
  showing_.reset();
}

void LocalOfferWall::GetCurrencyBalance() {
  Stage::Current().Post([this] {
    if (!reachable) return balanceFailed(kUnreachable);
    balanceResponse(kCurrency, Balance());
  });
}

void LocalOfferWall::SpendCurrency(int amount) {
  // A negative amount is refused because subtracting it would raise the balance. Spending the
  // whole balance is allowed: 10 out of 10 leaves 0.
  if (!reachable || amount < 0 || amount > Balance()) {
    const char* error = reachable ? "the balance is too low" : kUnreachable;
    return Stage::Current().Post([this, error] { spendFailed(error); });
  }
  StoreBalance(Balance() - amount);
  // The balance is read when the task runs, so the answer gives what is stored at that moment,
  // later spending included.
  Stage::Current().Post([this] { spendResponse(kCurrency, Balance()); });
}

void LocalOfferWall::ShowDefaultEarnedCurrencyAlert() {
  if (presenter_) presenter_->ShowEarnedAlert(kOfferReward);
}

}  // namespace lw::sdk
