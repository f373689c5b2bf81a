#include "engine/render/atlas.h"

#include <algorithm>
#include <new>

#include "engine/run_state.h"

namespace lw {
namespace {

constexpr int kCell = 8;
// A backdrop gets a page to itself: it would crowd out many small things to save one draw call.
constexpr std::size_t kLargestSharedArea = 1'200'000;
constexpr std::size_t kAreaBudget = std::size_t{2} * Atlas::kPageSide * Atlas::kPageSide;
// A scene that really needs more than the budget must not be packed afresh in every frame.
constexpr int kLeastFramesBetweenEmptying = 1800;

}  // namespace

AtlasPage::AtlasPage(int index, int generation, int width, int height)
    : index_(index),
      generation_(generation),
      width_(width),
      height_(height),
      pixels_(static_cast<Pixel*>(std::calloc(static_cast<std::size_t>(width) * height, sizeof(Pixel)))),
      skyline_(width / kCell) {
  if (!pixels_) throw std::bad_alloc();
  plain_ = Place(Bitmap(1, 1, {255, 255, 255, 255})).value();
  plain_.origin += plain_.span * 0.5F;
  plain_.span = {};
}

std::optional<PixelBox> AtlasPage::Reserve(int width, int height) {
  const int cells = (width + kCell - 1) / kCell;
  int bestCell = 0;
  int bestTop = height_;
  for (int cell = 0; cell + cells <= std::ssize(skyline_); ++cell) {
    if (skyline_[cell] >= bestTop) continue;
    const int top = *std::max_element(skyline_.data() + cell, skyline_.data() + cell + cells);
    if (top < bestTop) bestCell = cell, bestTop = top;
  }
  if (bestTop + height > height_) return std::nullopt;
  std::fill_n(skyline_.begin() + bestCell, cells, bestTop + height);
  return boxes_.emplace_back(PixelBox{bestCell * kCell, bestTop, width, height});
}

std::optional<AtlasRegion> AtlasPage::Place(const Bitmap& bitmap) {
  // The edge pixels are repeated once all round, so filtering never reaches a neighbour.
  const std::optional<PixelBox> box = Reserve(bitmap.width + 2, bitmap.height + 2);
  if (!box) return std::nullopt;
  for (int y = 0; y < box->height; ++y) {
    const Pixel* from = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    Pixel* to = pixels_.get() + static_cast<std::size_t>(box->y + y) * width_ + box->x;
    to[0] = from[0];
    std::copy_n(from, bitmap.width, to + 1);
    to[bitmap.width + 1] = from[bitmap.width - 1];
  }
  const Vec2 pageSize(width_, height_);
  return AtlasRegion{generation_, index_, Vec2(box->x + 1, box->y + 1 + bitmap.height) / pageSize,
                     Vec2(bitmap.width, -bitmap.height) / pageSize};
}

void Atlas::BeginFrame() {
  if (framesSinceEmptied_ < kLeastFramesBetweenEmptying) {
    ++framesSinceEmptied_;
  } else if (shared_.size() > 1 || area_ > kAreaBudget) {
    Empty();
  }
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.size() > kLargestSharedArea) {
    return AddPage(bitmap.width + 3 * kCell, bitmap.height + 2).Place(bitmap).value();
  }
  for (AtlasPage* page : shared_) {
    if (const auto region = page->Place(bitmap)) return *region;
  }
  return shared_.emplace_back(&AddPage(kPageSide, kPageSide))->Place(bitmap).value();
}

void Atlas::Empty() {
  ++generation_;
  framesSinceEmptied_ = 0;
  area_ = 0;
  pages_.clear();
  shared_ = {&AddPage(kPageSide, kPageSide)};
}

AtlasPage& Atlas::AddPage(int width, int height) {
  area_ += static_cast<std::size_t>(width) * height;
  const int index = static_cast<int>(pages_.size());
  return *pages_.emplace_back(std::make_shared<AtlasPage>(index, generation_, width, height));
}

Atlas& TheAtlas() { return RunState<Atlas>(); }

}  // namespace lw
