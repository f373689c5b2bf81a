/*
 * Holds at most one purchase between the request and the player's choice, and posts each outcome
 * to the stage instead of raising it inside the call.
 */
#include "sdk/local/local_store.h"

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace lw::sdk {

void LocalStore::Purchase(std::string_view productName) {
  if (pending_) return;
  if (available && catalogue) pending_ = catalogue(productName);
  if (!pending_) {
    LogWarning("The store cannot sell \"{}\"", productName);
    Stage::Current().Post([this] { purchaseFailed(nullptr); });
  } else if (presenter_) {
    presenter_->ShowPurchase(*pending_);
  }
}

void LocalStore::EndPurchase(bool completed) {
  if (!pending_) return;
  // The task carries its own copy of the product, since `pending_` is emptied right after.
  Stage::Current().Post(
      [this, completed, product = *pending_] { (completed ? purchaseCompleted : purchaseFailed)(&product); });
  pending_.reset();
}

}  // namespace lw::sdk
