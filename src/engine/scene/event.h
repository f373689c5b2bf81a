// A multicast notification. Handlers run synchronously, in the order of their subscription; subscribing,
// unsubscribing and the death of either end are all safe during a call.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/callback.h"

namespace lw {

namespace detail {

struct Listener {
  bool cancelled = false;
  bool hasOwner = false;
  Handle<const Tracked> owner;

  bool Listening() const { return !cancelled && (!hasOwner || owner); }
};

// The part of an event that does not depend on its arguments.
class Listeners {
 public:
  Listeners() = default;
  // Listeners belong to the original: a copied record starts with none, and an assigned one keeps its own.
  Listeners(const Listeners& /*other*/) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it touches nothing.
  Listeners& operator=(const Listeners& /*other*/) { return *this; }
  ~Listeners();

  void Add(std::shared_ptr<Listener> listener);
  bool Any() const;
  void ForEach(void (*call)(Listener&, void*), void* context) const;

 private:
  struct List;
  std::shared_ptr<List> list_;
};

}  // namespace detail

// Keeps a handler subscribed for as long as it is held.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Listener> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Reset();

 private:
  std::shared_ptr<detail::Listener> listener_;
};

// A handler takes either all of the arguments or none. Components usually use `Component::Listen`.
template <class... Args>
class Event {
 public:
  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscription(Add(detail::Adapt<Args...>(std::move(handler))));
  }

  // Subscribes a method of `owner`, or a function that uses it, for as long as `owner` lives.
  template <std::derived_from<Tracked> Owner, class Handler>
  void Connect(Owner& owner, Handler handler) {
    const auto listener = Add(detail::Adapt<Args...>(owner, std::move(handler)));
    listener->hasOwner = true;
    listener->owner = &owner;
  }

  bool HasHandlers() const { return listeners_.Any(); }

  void operator()(Args... args) const {
    auto call = [&](detail::Listener& listener) { static_cast<Slot&>(listener).call(args...); };
    listeners_.ForEach(
        [](detail::Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); },
        &call);
  }

 private:
  struct Slot : detail::Listener {
    std::function<void(Args...)> call;
  };

  std::shared_ptr<detail::Listener> Add(std::function<void(Args...)> call) {
    auto slot = std::make_shared<Slot>();
    slot->call = std::move(call);
    listeners_.Add(slot);
    return slot;
  }

  detail::Listeners listeners_;
};

}  // namespace lw
