// The run's scene tree: it loads scenes, and takes every component through the moments of its life.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace lw {

// What a scene's builder fills. No callback runs until the builder has returned.
class Scene {
 public:
  // A root covers the screen, with its pivot in the middle.
  Object& AddRoot(std::string name);

 private:
  friend class Stage;
  explicit Scene(Object& parent) : parent_(parent) {}

  Object& parent_;
  std::vector<Object*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

class Stage {
 public:
  static Stage& Current();

  Stage();
  // Frees what is left without running any callback; `Quit` is the orderly way out.
  ~Stage();

  // ---- Scenes

  void RegisterScene(std::string name, SceneBuilder build);
  bool HasScene(std::string_view name) const { return scenes_.contains(name); }
  // Replaces everything that is not kept across scenes, before the next frame. Of several requests in one
  // frame the last holds. An unknown name throws `std::invalid_argument`.
  void LoadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  bool LoadPending() const { return !requestedScene_.empty(); }

  // ---- Objects

  // A new root of the current scene, active at once.
  Object& AddRoot(std::string name) { return root_.AddChild(std::move(name)).Fill(); }
  // The nameless object above all roots.
  Object& root() { return root_; }

  // The components of a type on active objects, in tree order. This walks the whole tree: keep the answer.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> matches = root_.GetAllInChildren<T>();
    std::erase_if(matches, [](T* match) { return !match->object().active(); });
    return matches;
  }
  template <class T>
  T* Find() const {
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.front();
  }

  // Runs the action in the next frame.
  void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

  // ---- The parts of a frame, in their order. `Engine` puts input, tweens and layout between them.

  void BeginFrame(float seconds);
  void Update();
  void LateUpdate();
  void EndFrame();
  const FrameTime& time() const { return time_; }

  // ---- The application's moments

  void Pause();
  void Resume();
  // Still true in the handlers of a quit that comes during a pause.
  bool paused() const { return paused_; }
  // Runs the quit handlers, then disables and destroys every object.
  void Quit();
  bool quitting() const { return quitting_; }

 private:
  friend class Component;
  friend class Object;

  using Components = std::vector<Handle<Component>>;

  void SyncActivity(Object& object);
  void MarkActivity(Object& object);
  void NotifyActivity(std::size_t first);
  void Enlist(Component& component);
  void RunFirstUpdates();
  void RunBeat(Components& listed, Component::Beat beat, void (Component::*call)());
  void Broadcast(void (Component::*call)(), bool alsoInactive = false);
  void SwitchScene();
  void DestroyDoomed();

  FrameTime time_;
  Scheduler scheduler_{time_};
  Object root_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::string requestedScene_;

  Components switching_;  // A stack: callbacks of one activation may begin another.
  Components awaitingFirstUpdate_;
  Components onFrame_;
  Components onLateFrame_;
  Components onFixedStep_;
  std::vector<Handle<Object>> doomed_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> due_;
  float fixedBacklog_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace lw
