// A behaviour attached to an object. Override the `On...` moments that matter; the rest cost nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lw {

class Visual;

class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component();

  // Not to be used in the constructor: the component is attached right after it.
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object: between `OnEnable` and `OnDisable`.
  bool running() const { return running_; }

  // Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, and does not
  // start on an inactive object.
  RoutineId Start(Routine routine);
  void StopRoutines();

  // Timers go on while the object is inactive, and end with the component.
  RoutineId After(float seconds, std::function<void()> action);
  RoutineId Every(float firstAfter, float interval, std::function<void()> action);
  void CancelTimers();

  // Subscribes until the component is next disabled: `Listen(wallet.ChangeNum, &Row::RefreshArrow)`.
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    subscriptions_.push_back(event.Subscribe(std::move(handler)));
  }
  template <class... Args, class Method, class Self>
  void Listen(Event<Args...>& event, Method Self::*method) {
    Listen(event, detail::Adapt<Args...>(static_cast<Self&>(*this), method));
  }

  // Spares drawing a `dynamic_cast` for every component in every frame.
  virtual Visual* AsVisual() { return nullptr; }

 protected:
  // When the object is first active. Of objects that become active together, all components are created
  // before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, later than the call that made the object (so its maker can still set fields) and before it is
  // drawn.
  virtual void OnFirstUpdate() {}
  virtual void OnDisable() {}
  // Only for components that were created.
  virtual void OnDestroy() {}

  // Before a pause or a quit, also on inactive objects: pay what the player is owed, before anything saves.
  virtual void OnSettle() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Stage;

  enum Beat : std::uint8_t { kFrame = 1, kLateFrame = 2, kFixed = 4 };

  // The defaults take the component off the list for that beat; they are private so that no override calls
  // them.
  virtual void OnFrame() { ignoredBeats_ |= kFrame; }
  virtual void OnLateFrame() { ignoredBeats_ |= kLateFrame; }
  virtual void OnFixedStep() { ignoredBeats_ |= kFixed; }

  void CreateIfDue();
  void EnableOrDisable();
  void Retire();

  Object* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::uint8_t ignoredBeats_ = 0;
  std::uint8_t listedBeats_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool updatedOnce_ = false;
  bool hasRoutines_ = false;
  bool hasTimers_ = false;
};

}  // namespace lw
