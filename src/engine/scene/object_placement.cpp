/*
 * Places objects by pivot and anchors. `anchorPoint_` and `size_` are derived values that
 * `UpdateRectangle` works out from the parent's rectangle and passes on to the children when the
 * size changes, while the world transform is multiplied up through the parents on each request.
 */
#include "engine/scene/object.h"

namespace lw {

void Object::SetPosition(Vec3 position) {
  SetPosition(Vec2(position));
  depth_ = position.z;
}

Affine Object::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Object::SetWorldPosition(Vec3 position) {
  SetPosition(parent_->LocalToWorld().Inverse().Point(position));
}

void Object::SetSize(Vec2 size) {
  const Vec2 stretch = parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2();
  SetSizeDelta(size - stretch);
}

void Object::SetSizeDelta(Vec2 delta) {
  if (delta == sizeDelta_) return;
  sizeDelta_ = delta;
  UpdateRectangle();
}

void Object::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  UpdateRectangle();
  TouchLayout();
  // Children hang on `LocalRect`, which moves with the pivot even when the size stays the same.
  for (const auto& child : children_) child->UpdateRectangle();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  UpdateRectangle();
}

// Sizes are worked out when they change, which is rare, and not when they are read, which is every frame.
void Object::UpdateRectangle() {
  const Rect frame = parent_ ? parent_->LocalRect() : Rect{};
  const Vec2 span = anchorMax_ - anchorMin_;
  // In a 400 by 300 parent with a centred pivot, `anchor::kTop` gives (0, 150).
  anchorPoint_ = frame.min + frame.Size() * (anchorMin_ + span * pivot_);

  const Vec2 size = frame.Size() * span + sizeDelta_;
  if (size == size_) return;
  size_ = size;
  TouchLayout();
  for (const auto& child : children_) child->UpdateRectangle();
}

void Object::TouchLayout() {
  ++layoutRevision_;
  if (parent_) ++parent_->layoutRevision_;
}

Object& Object::At(float x, float y) {
  anchoredPosition_ = {x, y};
  return *this;
}

Object& Object::Sized(float width, float height) {
  SetSize({width, height});
  return *this;
}

Object& Object::Anchored(Vec2 point) {
  // Ending a stretch would change the size, so it is saved and set again.
  const Vec2 size = size_;
  SetAnchors(point, point);
  SetSize(size);
  return *this;
}

Object& Object::Pivoted(Vec2 point) {
  SetPivot(point);
  return *this;
}

Object& Object::Fill(Edges margins) {
  const Vec2 low(margins.left, margins.bottom);
  const Vec2 high(margins.right, margins.top);
  sizeDelta_ = -(low + high);
  // With centred pivots, a parent 400 wide and margins of 10 left and 30 right, `sizeDelta_` is
  // -40 and the position 10 - 20 = -10, so the object covers -190 to 170.
  anchoredPosition_ = low + sizeDelta_ * pivot_;
  SetAnchors({0, 0}, {1, 1});
  return *this;
}

}  // namespace lw
