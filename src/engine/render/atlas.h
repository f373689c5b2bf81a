// The pages of pixels that frames are drawn from. Pictures and glyphs are packed on first use. When the pages
// fill up, the atlas empties itself between two frames, and whatever is still in use comes back.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace lw {

struct AtlasRegion {
  // The filling of the atlas that this belongs to; 0 for none.
  int generation = 0;
  int page = 0;
  // Page coordinates of the bottom left corner, and from there to the top right one.
  Vec2 origin{};
  Vec2 span{};
};

struct PixelBox {
  int x;
  int y;
  int width;
  int height;
};

class AtlasPage {
 public:
  AtlasPage(int index, int generation, int width, int height);

  // Room for a bitmap of this size, with its padding; transparent until it is filled.
  std::optional<PixelBox> Reserve(int width, int height);
  // Different boxes may be filled at the same time.
  void Fill(const PixelBox& box, const Bitmap& bitmap);
  AtlasRegion RegionOf(const PixelBox& box) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const Pixel* Row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
  // Everything placed so far, in order, so that a copy of the page can catch up.
  std::span<const PixelBox> boxes() const { return boxes_; }
  // Every page has a white spot, so plain colour never ends a batch.
  const AtlasRegion& plain() const { return plain_; }

 private:
  struct Free {
    void operator()(Pixel* pixels) const { std::free(pixels); }
  };

  int index_;
  int generation_;
  int width_;
  int height_;
  // From calloc, so that the part of a page that is never written takes no memory.
  std::unique_ptr<Pixel, Free> pixels_;
  // How far down each column of cells is taken.
  std::vector<int> skyline_;
  std::vector<PixelBox> boxes_;
  AtlasRegion plain_;
};

class Atlas {
 public:
  static constexpr int kPageSide = 4096;
  // Leaves room for the padding and the white spot.
  static constexpr int kLargestSide = kPageSide - 32;

  Atlas() { Empty(); }

  void BeginFrame();
  AtlasRegion Add(const Bitmap& bitmap);
  // Makes room now, for a bitmap of this size that is slow to make. `make` may run on any thread.
  AtlasRegion AddLater(int width, int height, std::function<Bitmap()> make);
  // Makes what was put off. Comes before any reading of the pages.
  void Finish(int threads);
  // Gives its memory back; what any draw list holds is void.
  void Empty();
  bool Holds(const AtlasRegion& region) const { return region.generation == generation_; }
  int generation() const { return generation_; }
  const std::vector<std::shared_ptr<AtlasPage>>& pages() const { return pages_; }

 private:
  struct Slot {
    AtlasPage* page;
    PixelBox box;
  };
  struct Pending {
    Slot slot;
    std::function<Bitmap()> make;
  };

  Slot Reserve(int width, int height);
  AtlasPage& AddPage(int width, int height);

  std::vector<std::shared_ptr<AtlasPage>> pages_;
  std::vector<AtlasPage*> shared_;
  std::vector<Pending> pending_;
  int generation_ = 0;
  int framesSinceEmptied_ = 0;
  std::size_t area_ = 0;
};

Atlas& TheAtlas();

}  // namespace lw
