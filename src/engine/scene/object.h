// A node of the scene tree: a name, a place and a rectangle, its components and its children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/handle.h"

namespace lw {

class Component;
class Object;
class Stage;

// A builder kept for later: it fills the empty object that it is given.
using Template = std::function<void(Object&)>;

// Points of a rectangle, as fractions of its size; for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
}  // namespace anchor

class Object final : public Tracked {
 public:
  Object(Stage& stage, std::string name);
  ~Object();

  // ---- The tree

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Main/upgradeDialog/btnUpgrade". An object without a name only groups others, and is left out.
  std::string Path() const;
  Stage& stage() const { return stage_; }

  // Null for the roots of a scene.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // In drawing order: later children cover earlier ones.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // A child by name, or a descendant by a path such as "frame/title".
  Object* Find(std::string_view path) const;
  bool IsWithin(const Object& ancestor) const;

  Object& AddChild(std::string name);
  // Makes a child from a template. It is wired whole before any of its callbacks runs.
  Object& Instantiate(const Template& build, std::string name = "item");
  // Keeps the local placement, not the place in the world.
  void SetParent(Object& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // ---- Life

  bool activeSelf() const { return activeSelf_; }
  // This object and all above it are active.
  bool active() const { return active_; }
  Object& SetActive(bool active);

  // Takes effect at the end of the frame; until then the object is `doomed`.
  void Destroy();
  void DestroyChildren();
  bool doomed() const { return doomed_; }
  // Makes this object a root that scene loads leave alone.
  void KeepAcrossScenes();

  // ---- Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // These take interfaces as well as component classes, and give null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  // On this object or below it, active or not.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
      match = (*child)->GetInChildren<T>();
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    ForEachComponent([&matches](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }

  // ---- Place. The position is that of the pivot, counted from the parent's pivot.

  Vec3 position() const { return {anchorPoint_ + anchoredPosition_, depth_}; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { anchoredPosition_ = position - anchorPoint_; }
  void SetPosition(float x, float y) { SetPosition(Vec2(x, y)); }
  Vec3 scale() const { return scale_; }
  void SetScale(Vec3 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = Vec3(scale); }
  // In degrees about the three axes; a positive turn about z is counter-clockwise on screen.
  Vec3 rotation() const { return rotation_; }
  void SetRotation(Vec3 degrees) { rotation_ = degrees; }
  void SetRotation(float degrees) { rotation_ = {0, 0, degrees}; }

  Affine LocalToParent() const { return Affine::From(position(), rotation_, scale_); }
  Affine LocalToWorld() const;
  Vec3 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec3 position);

  // ---- Rectangle. Anchors that are apart stretch it with the parent; `sizeDelta` is its size beyond that.

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  void SetAnchors(Vec2 min, Vec2 max);
  // The position counted from the anchor.
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  Rect LocalRect() const { return {-pivot_ * size_, (1.0F - pivot_) * size_}; }

  // For builders: `panel.AddChild("title").Anchored(anchor::kTop).At(0, -40).Sized(400, 60)`.
  Object& At(float x, float y);
  Object& Sized(float width, float height);
  Object& Anchored(Vec2 point);
  Object& Pivoted(Vec2 point);
  // Stretches over the parent, less the margins.
  Object& Fill(Edges margins = {});

  // Tells the layouts on this object and its parent that something they depend on has changed.
  void TouchLayout();
  std::uint32_t layoutRevision() const { return layoutRevision_; }

  // For ray casts: 0 to 31.
  int layer = 0;

 private:
  friend class Stage;
  friend class Scene;

  Component& Attach(std::unique_ptr<Component> component);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  Object& AddHeldChild(std::string name);
  std::unique_ptr<Object> Detach();
  void UpdateRectangle();

  Stage& stage_;
  Object* parent_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;

  Vec2 anchoredPosition_{};
  Vec2 anchorPoint_{};
  float depth_ = 0;
  Vec3 scale_{1};
  Vec3 rotation_{};
  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 sizeDelta_{};
  Vec2 size_{};
  std::uint32_t layoutRevision_ = 0;

  bool activeSelf_ = true;
  bool active_ = true;
  bool held_ = false;  // Kept inactive while it is built or torn down.
  bool doomed_ = false;
  bool persistent_ = false;
};

}  // namespace lw
