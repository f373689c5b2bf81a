/*
 * Builds and rearranges the scene tree, in which each parent owns its children. A new parent or a
 * change of activity is stored first and then passed to the stage's `SyncActivity`. Moves go
 * through `Detach`, which leaves the object without a parent until the caller links it again.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace lw {

Object::Object(Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // For "frame/title" the child "frame" looks for "title". Only the first child of a name is
    // searched, even if a later namesake has the rest of the path.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(stage_, std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  child.layer = layer;
  child.UpdateRectangle();
  child.TouchLayout();
  return child;
}

Object& Object::AddHeldChild(std::string name) {
  Object& child = AddChild(std::move(name));
  child.held_ = true;
  child.active_ = false;
  return child;
}

Object& Object::Instantiate(const Template& build, std::string name) {
  Object& child = AddHeldChild(std::move(name));
  build(child);
  // Released only after `build` returns, because components attached to an inactive object are
  // neither created nor enabled.
  child.held_ = false;
  stage_.SyncActivity(child);
  return child;
}

std::unique_ptr<Object> Object::Detach() {
  // Counted while `parent_` is still set, so that the old parent's layout notices the loss.
  TouchLayout();
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent) {
  if (&parent == parent_) return;
  // An object is within itself, so making it its own parent throws too.
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  parent.children_.push_back(Detach());
  parent_ = &parent;
  UpdateRectangle();
  TouchLayout();
  stage_.SyncActivity(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  std::unique_ptr<Object> self = Detach();
  // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C, and 9 puts it
  // last.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  parent_ = &parent;
}

Object& Object::SetActive(bool active) {
  if (active == activeSelf_) return *this;
  activeSelf_ = active;
  TouchLayout();
  stage_.SyncActivity(*this);
  return *this;
}

void Object::Destroy() {
  if (std::exchange(doomed_, true)) return;
  TouchLayout();
  stage_.doomed_.emplace_back(this);
}

void Object::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
  persistent_ = true;
  SetParent(stage_.root_);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  // Creation comes first, since enabling requires `created_`.
  attached.CreateIfDue();
  attached.EnableOrDisable();
  return attached;
}

// `visit` must not add or remove components or children, because the live vectors are being
// walked.
void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(visit);
}

}  // namespace lw
