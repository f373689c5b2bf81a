// A stored call that is skipped once its owner is gone.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/handle.h"

namespace lw {

namespace detail {

// Lets a handler leave out arguments that it has no use for.
template <class... Args, class Handler>
std::function<void(Args...)> Adapt(Handler handler) {
  if constexpr (std::is_invocable_v<Handler&, Args...>) {
    return handler;
  } else {
    return [handler = std::move(handler)](Args...) mutable { handler(); };
  }
}

template <class... Args, class Owner, class Handler>
std::function<void(Args...)> Adapt(Owner& owner, Handler handler) {
  if constexpr (!std::is_member_function_pointer_v<Handler>) {
    return Adapt<Args...>(std::move(handler));
  } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
    return [&owner, handler](Args... args) { (owner.*handler)(std::forward<Args>(args)...); };
  } else {
    return [&owner, handler](Args...) { (owner.*handler)(); };
  }
}

}  // namespace detail

// `Callback<int>(view, &View::Method)` or `Callback<int>(view, [&view](int n) { ... })`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <std::derived_from<Tracked> Owner, class Handler>
  Callback(Owner& owner, Handler handler)
      : owner_(&owner), call_(detail::Adapt<Args...>(owner, std::move(handler))) {}

  explicit operator bool() const { return static_cast<bool>(owner_); }

  void operator()(Args... args) const {
    if (!owner_) return;
    // A copy, because the call may replace this very callback.
    const auto call = call_;
    call(std::forward<Args>(args)...);
  }

 private:
  Handle<const Tracked> owner_;
  std::function<void(Args...)> call_;
};

}  // namespace lw
