// How objects come and go: scene loads, activation and destruction.
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace lw {

Object& Scene::AddRoot(std::string name) {
  return roots_.emplace_back(&parent_.AddHeldChild(std::move(name)))->Fill();
}

void Stage::RegisterScene(std::string name, SceneBuilder build) {
  scenes_.insert_or_assign(std::move(name), std::move(build));
}

void Stage::LoadScene(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("there is no scene \"" + std::string(name) + "\"");
  requestedScene_ = name;
}

void Stage::SwitchScene() {
  for (const auto& object : root_.children_) {
    if (!object->persistent_) object->Destroy();
  }
  DestroyDoomed();

  sceneName_ = std::exchange(requestedScene_, {});
  Scene scene(root_);
  scenes_.at(sceneName_)(scene);

  const std::size_t first = switching_.size();
  for (Object* object : scene.roots_) {
    object->held_ = false;
    MarkActivity(*object);
  }
  NotifyActivity(first);
  LogDebug("Loaded the scene {}", sceneName_);
}

// The whole subtree changes its state before any callback runs, so that callbacks see one consistent tree.
void Stage::SyncActivity(Object& object) {
  const std::size_t first = switching_.size();
  // A callback may bring back an object that is still being deactivated. The components that have not heard
  // yet have lost their routines all the same, so they too must be disabled before they are enabled anew.
  for (std::size_t i = 0; i < first && !object.active_; ++i) {
    Component* waiting = switching_[i].get();
    if (waiting && waiting->running_ && waiting->object().IsWithin(object)) waiting->EnableOrDisable();
  }
  MarkActivity(object);
  NotifyActivity(first);
}

void Stage::MarkActivity(Object& object) {
  const bool active = object.activeSelf_ && !object.held_ && object.parent_->active_;
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) {
    if (!active) component->StopRoutines();
    switching_.emplace_back(*component);
  }
  for (const auto& child : object.children_) MarkActivity(*child);
}

void Stage::NotifyActivity(std::size_t first) {
  const std::size_t end = switching_.size();
  for (std::size_t i = first; i < end; ++i) switching_[i]->CreateIfDue();
  for (std::size_t i = first; i < end; ++i) switching_[i]->EnableOrDisable();
  switching_.resize(first);
}

// Objects that go together are all disabled, then all told of their end, and only then freed.
void Stage::DestroyDoomed() {
  while (!doomed_.empty()) {
    const std::vector<Handle<Object>> batch = std::exchange(doomed_, {});
    for (const auto& object : batch) {
      if (!object) continue;
      object->held_ = true;
      SyncActivity(*object);
    }
    for (const auto& object : batch) {
      if (!object) continue;
      for (Component* component : object->GetAllInChildren<Component>()) component->Retire();
    }
    for (const auto& object : batch) {
      if (!object) continue;
      object->ForEachComponent([](Component& component) { component.CancelTimers(); });
      object->Detach();
    }
  }
}

}  // namespace lw
