// Three ways to give a class exactly one live instance in a run. A subclass that overrides one of the
// moments handled here calls its base first.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/run_state.h"
#include "engine/scene/stage.h"

namespace lw {

namespace detail {
// Without its namespace.
std::string ClassName(const std::type_info& type);
void LogAwake(const std::type_info& type);
}  // namespace detail

// A component that a scene places. The first one registers itself; any further one destroys its object.
template <class T>
class Singleton : public Component {
 public:
  // Null when there is none, or when it has been destroyed.
  static T* Instance() { return static_cast<T*>(Registered().get()); }

  // Also finds an instance that has not registered yet.
  static T* InstanceAwake() {
    if (!Registered()) Registered() = Stage::Current().Find<T>();
    return Instance();
  }

  // Makes the instance survive scene loads.
  bool _IsPersistent = false;

 protected:
  bool IsInstance() const { return Registered().get() == this; }

  void OnCreate() override {
    if (Registered() && !IsInstance()) return object().Destroy();
    Registered() = this;
    if (_IsPersistent) object().KeepAcrossScenes();
    detail::LogAwake(typeid(T));
  }

  void OnDestroy() override {
    if (IsInstance()) Registered() = nullptr;
  }

 private:
  struct State {
    Handle<Singleton> instance;
  };

  static Handle<Singleton>& Registered() { return RunState<State>().instance; }
};

// A component that makes itself on first use and survives scene loads.
template <class T>
class PersistentSingleton : public Component {
 public:
  // Null only under `s_debugDestroy`, and while the instance is being created.
  static T* Instance() {
    if (s_debugDestroy()) return nullptr;
    CreateInstance();
    return static_cast<T*>(Shared().sInstance.get());
  }

  // Adopts the one component in the scene. With none, or in place of several, it makes a new one.
  static void CreateInstance() {
    if (std::exchange(Shared().IsCreate, true)) return;
    std::vector<T*> found = Stage::Current().FindAll<T>();
    std::erase_if(found, [](T* candidate) { return candidate->object().doomed(); });
    if (found.size() != 1) {
      for (T* rival : found) rival->object().Destroy();
      found = {&Stage::Current().AddRoot({}).Add<T>()};
    }
    Shared().sInstance = found.front();
    found.front()->object().SetName(detail::ClassName(typeid(T)));
    found.front()->object().KeepAcrossScenes();
  }

  static void ReleaseInstance() {
    if (!Shared().sInstance) return;
    Shared().sInstance->object().Destroy();
    Shared().sInstance->Unregister();
  }

  static bool& s_debugDestroy() { return Shared().s_debugDestroy; }

  virtual void Init() {}

 protected:
  void OnCreate() override { CreateInstance(); }
  void OnDestroy() override { Unregister(); }
  void OnQuit() override { Unregister(); }

 private:
  struct State {
    Handle<PersistentSingleton> sInstance;
    bool IsCreate = false;
    bool s_debugDestroy = false;
  };

  static State& Shared() { return RunState<State>(); }

  void Unregister() {
    if (Shared().sInstance.get() != this) return;
    Shared().sInstance = nullptr;
    Shared().IsCreate = false;
  }
};

// A plain object that is made on first use.
template <class T>
class Singleton1 {
 public:
  static T* Instance() {
    CreateInstance();
    return RunState<State>().sInstance.get();
  }

  static void CreateInstance() {
    State& state = RunState<State>();
    if (!state.sInstance) state.sInstance = std::make_unique<T>();
  }

  static void ReleaseInstance() { RunState<State>().sInstance.reset(); }

 private:
  struct State {
    std::unique_ptr<T> sInstance;
  };
};

}  // namespace lw
