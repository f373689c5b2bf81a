// Components that place an object's active children, or size the object to its content. Children keep their
// own sizes, except in a grid. A layout works only when something that it depends on has changed.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lw {

class Layout : public Component {
 public:
  // Brings every running layout up to date. The engine does so near the end of each frame.
  static void UpdateAll();

 protected:
  void OnEnable() override;
  virtual void Arrange() = 0;

 private:
  std::optional<std::uint32_t> arrangedRevision_;
  bool listed_ = false;
};

// Lets a child keep its own place in a parent that has a layout.
class LayoutItem : public Component {
 public:
  bool ignoreLayout() const { return ignore_; }
  void SetIgnoreLayout(bool ignore);

 private:
  bool ignore_ = false;
};

struct LineOptions {
  float spacing = 0;
  Edges padding;
  // Where the children gather when there is room to spare.
  Vec2 align = anchor::kCenter;
  // The object takes the length of its content.
  bool fit = false;
  // Content that is too long is scaled down until it fits.
  bool shrink = false;
};

class LineLayout : public Layout {
 protected:
  LineLayout(int axis, const LineOptions& options) : axis_(axis), options_(options) {}
  void Arrange() override;

 private:
  int axis_;
  LineOptions options_;
};

// Left to right.
class RowLayout : public LineLayout {
 public:
  explicit RowLayout(const LineOptions& options = {}) : LineLayout(0, options) {}
};

// Top to bottom.
class ColumnLayout : public LineLayout {
 public:
  explicit ColumnLayout(const LineOptions& options = {}) : LineLayout(1, options) {}
};

struct GridOptions {
  int columns = 1;
  Vec2 cell{100, 100};
  Vec2 spacing{};
  Edges padding;
  // The object takes the height of its rows.
  bool fit = false;
};

// Rows of equal cells from the top, centred as a block.
class GridLayout : public Layout {
 public:
  explicit GridLayout(const GridOptions& options) : options_(options) {}

 protected:
  void Arrange() override;

 private:
  GridOptions options_;
};

// Gives an object the size that its graphic prefers, along one axis or both.
class SizeFitter : public Layout {
 public:
  enum class Fit { Width, Height, Both };
  explicit SizeFitter(Fit fit) : fit_(fit) {}

 protected:
  void Arrange() override;

 private:
  Fit fit_;
};

}  // namespace lw
