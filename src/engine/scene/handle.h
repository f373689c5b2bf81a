// Checked references. The scene tree owns objects and components; everything else holds a `Handle`, which
// reads empty once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace lw {

// The base of everything that a `Handle` can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Handle;

  // Outlives this object, and counts up when it dies.
  std::uint32_t* generation_;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
}

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    generation_ = static_cast<const Tracked*>(target)->generation_;
    expected_ = *generation_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  // Both throw `std::logic_error` when the handle is empty.
  T* operator->() const {
    T* target = get();
    if (!target) detail::ThrowEmptyHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  const std::uint32_t* generation_ = nullptr;
  std::uint32_t expected_ = 0;
};

}  // namespace lw
