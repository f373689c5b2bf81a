/*
 * Keeps an event's listeners in a shared list. Unsubscribing only marks a listener; its entry
 * leaves at a later `Add` while no call is under way, so the indices in `ForEach` stay valid.
 */
#include "engine/scene/event.h"

#include "engine/scene/nesting.h"

#include <algorithm>

namespace lw {
namespace detail {

struct Listeners::List {
  std::vector<std::shared_ptr<Listener>> entries;
  int callsUnderWay = 0;
};

Listeners::~Listeners() {
  if (!list_) return;
  // A `ForEach` still running holds the list, and these marks make it skip the rest.
  for (const auto& listener : list_->entries) listener->cancelled = true;
}

void Listeners::Add(std::shared_ptr<Listener> listener) {
  if (!list_) list_ = std::make_shared<List>();
  // Only subscribing makes the list grow, so this is the one place that needs to tidy it.
  if (list_->callsUnderWay == 0) {
    std::erase_if(list_->entries, [](const auto& entry) { return !entry->Listening(); });
  }
  list_->entries.push_back(std::move(listener));
}

bool Listeners::Any() const {
  return list_ && std::ranges::any_of(list_->entries, [](const auto& entry) { return entry->Listening(); });
}

void Listeners::ForEach(void (*call)(Listener&, void*), void* context) const {
  if (!list_) return;
  const std::shared_ptr<List> list = list_;  // A handler may destroy the event.
  // Declared after `list`, so the count is lowered before the list can be freed.
  const Nesting calling(list->callsUnderWay);
  // The count is fixed at the start: with three entries, a fourth added by a handler waits for the
  // next call.
  for (std::size_t i = 0, count = list->entries.size(); i < count; ++i) {
    Listener& listener = *list->entries[i];
    if (listener.Listening()) call(listener, context);
  }
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    listener_ = std::move(other.listener_);
  }
  return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
  if (listener_) listener_->cancelled = true;
  listener_.reset();
}

}  // namespace lw
