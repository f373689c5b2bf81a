/*
 * Carries out a frame in four parts: `BeginFrame` moves the clock on and switches scenes, `Update`
 * runs posted actions, beats and waiting routines, `LateUpdate` runs the late beat, and `EndFrame`
 * resumes end-of-frame routines and frees destroyed objects. A component waits in
 * `awaitingFirstUpdate_` until its first update, which puts it on the beat lists. Those hold
 * handles, so a component that is gone reads as null and is dropped.
 */
#include "engine/scene/stage.h"

#include "engine/run_state.h"

namespace lw {

float DeltaTime() { return Stage::Current().time().delta; }

double GameTime() { return Stage::Current().time().now; }

Stage& Stage::Current() { return RunState<Stage>(); }

Stage::Stage() : root_(*this, "") { root_.SetSize(kScreenSize); }

// Members are destroyed in reverse order, so `root_` goes before `scheduler_`; without this call,
// suspended routines would outlive the components they work on.
Stage::~Stage() { scheduler_.StopAll(); }

void Stage::BeginFrame(float seconds) {
  time_.delta = std::clamp(seconds, 0.0F, kLongestFrame);
  time_.now += time_.delta;
  ++time_.frame;
  due_.clear();
  // What an action posts while it runs lands in `posted_` and waits for the next frame.
  due_.swap(posted_);
  if (LoadPending()) SwitchScene();
  RunFirstUpdates();
}

void Stage::Update() {
  for (const auto& action : due_) action();
  due_.clear();
  RunFirstUpdates();
  // If the step were 0.02, a backlog of 0.05 would run two steps and keep 0.01 for the next frame.
  for (fixedBacklog_ += time_.delta; fixedBacklog_ >= kFixedStep; fixedBacklog_ -= kFixedStep) {
    RunBeat(onFixedStep_, Component::kFixed, &Component::OnFixedStep);
  }
  RunBeat(onFrame_, Component::kFrame, &Component::OnFrame);
  scheduler_.ResumeWaiting();
}

void Stage::LateUpdate() {
  RunFirstUpdates();
  RunBeat(onLateFrame_, Component::kLateFrame, &Component::OnLateFrame);
}

void Stage::EndFrame() {
  scheduler_.ResumeAtEndOfFrame();
  DestroyDoomed();
  RunFirstUpdates();
}

void Stage::Enlist(Component& component) {
  if (!component.updatedOnce_) {
    awaitingFirstUpdate_.emplace_back(component);
    return;
  }
  const auto join = [&component](Components& listed, Component::Beat beat) {
    // The listed bit keeps a component from joining the same list twice.
    if (((component.listedBeats_ | component.ignoredBeats_) & beat) != 0) return;
    component.listedBeats_ |= beat;
    listed.emplace_back(component);
  };
  join(onFrame_, Component::kFrame);
  join(onLateFrame_, Component::kLateFrame);
  join(onFixedStep_, Component::kFixed);
}

void Stage::RunFirstUpdates() {
  // The list grows when a first update makes objects of its own.
  for (std::size_t i = 0; i < awaitingFirstUpdate_.size(); ++i) {
    Component* component = awaitingFirstUpdate_[i].get();
    if (!component || !component->running_ || component->updatedOnce_) continue;
    // Set before `Enlist`, which would otherwise put the component back on this very list.
    component->updatedOnce_ = true;
    Enlist(*component);
    component->OnFirstUpdate();
  }
  awaitingFirstUpdate_.clear();
}

void Stage::RunBeat(Components& listed, Component::Beat beat, void (Component::*call)()) {
  for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i].get();
    if (component && component->running_) (component->*call)();
  }
  std::erase_if(listed, [beat](const Handle<Component>& handle) {
    Component* component = handle.get();
    if (!component) return true;
    const bool leaves = !component->running_ || (component->ignoredBeats_ & beat) != 0;
    // Clearing the bit lets `Enlist` add the component again later.
    if (leaves) component->listedBeats_ &= ~beat;
    return leaves;
  });
}

void Stage::Broadcast(void (Component::*call)(), bool alsoInactive) {
  // Nothing is freed between frames, so plain pointers outlast the calls.
  for (Component* component : root_.GetAllInChildren<Component>()) {
    // Activity is checked just before each call, since an earlier handler may have changed it.
    if (component->created_ && (alsoInactive || component->object().active())) (component->*call)();
  }
}

void Stage::Pause() {
  if (std::exchange(paused_, true)) return;
  Broadcast(&Component::OnSettle, true);
  Broadcast(&Component::OnPause);
}

void Stage::Resume() {
  if (std::exchange(paused_, false)) Broadcast(&Component::OnResume);
}

void Stage::Quit() {
  if (std::exchange(quitting_, true)) return;
  Broadcast(&Component::OnSettle, true);
  Broadcast(&Component::OnQuit);
  // The scene goes first, because it may still call on what is kept across scenes.
  for (const bool persistent : {false, true}) {
    for (const auto& object : root_.children_) {
      if (persistent || !object->persistent_) object->Destroy();
    }
    DestroyDoomed();
  }
}

}  // namespace lw
