/*
 * Packs bitmaps into large pages of pixels and tells callers where each one landed. Atlas::Reserve
 * finds a box on the first shared page with room, or on a new page; Add fills it at once, while
 * AddLater queues the work until Finish runs it on several threads. Regions carry the generation
 * they were made in, so Empty voids them by counting up. BeginFrame may call Empty, so it must run
 * before a frame looks up its regions.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <new>
#include <utility>

#include "engine/run_state.h"

namespace lw {
namespace {

constexpr int kCell = 8;
// A backdrop gets a page to itself: it would crowd out many small things to save one draw call.
constexpr std::size_t kLargestSharedArea = 1'200'000;
// Counted in pixels: two shared pages, 2 * 4096 * 4096 = 33,554,432.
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
  const PixelBox spot = Reserve(1, 1).value();
  Fill(spot, Bitmap(1, 1, {255, 255, 255, 255}));
  plain_ = RegionOf(spot);
  // A zero span sends every picture coordinate to the centre of the white pixel, page point (1.5,
  // 1.5), with only white around it.
  plain_.origin += plain_.span * 0.5F;
  plain_.span = {};
}

std::optional<PixelBox> AtlasPage::Reserve(int width, int height) {
  width += 2;
  height += 2;
  const int cells = (width + kCell - 1) / kCell;
  int bestCell = 0;
  int bestTop = height_;
  // Looks for the run of cells with the least depth taken, the leftmost on a tie. A bitmap 31 wide
  // needs 33 pixels with padding, so 5 cells. If no run is found, bestTop stays at height_ and the
  // check below fails.
  for (int cell = 0; cell + cells <= std::ssize(skyline_); ++cell) {
    if (skyline_[cell] >= bestTop) continue;
    const int top = *std::max_element(skyline_.data() + cell, skyline_.data() + cell + cells);
    if (top < bestTop) bestCell = cell, bestTop = top;
  }
  if (bestTop + height > height_) return std::nullopt;
  std::fill_n(skyline_.begin() + bestCell, cells, bestTop + height);
  return boxes_.emplace_back(PixelBox{bestCell * kCell, bestTop, width, height});
}

void AtlasPage::Fill(const PixelBox& box, const Bitmap& bitmap) {
  // A damaged file does not give what its header promised.
  if (bitmap.width + 2 != box.width || bitmap.height + 2 != box.height) return;
  // The edge pixels are repeated once all round, so filtering never reaches a neighbour.
  for (int y = 0; y < box.height; ++y) {
    const Pixel* from = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    Pixel* to = pixels_.get() + static_cast<std::size_t>(box.y + y) * width_ + box.x;
    to[0] = from[0];
    std::copy_n(from, bitmap.width, to + 1);
    to[bitmap.width + 1] = from[bitmap.width - 1];
  }
}

AtlasRegion AtlasPage::RegionOf(const PixelBox& box) const {
  // Rows run down the page but a region starts at its bottom, so the vertical span is negative.
  // The padding is left out.
  const Vec2 pageSize(width_, height_);
  return {generation_, index_, Vec2(box.x + 1, box.y + box.height - 1) / pageSize,
          Vec2(box.width - 2, 2 - box.height) / pageSize};
}

void Atlas::BeginFrame() {
  if (framesSinceEmptied_ < kLeastFramesBetweenEmptying) {
    ++framesSinceEmptied_;
  } else if (shared_.size() > 1 || area_ > kAreaBudget) {
    Empty();
  }
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  const auto [page, box] = Reserve(bitmap.width, bitmap.height);
  page->Fill(box, bitmap);
  return page->RegionOf(box);
}

AtlasRegion Atlas::AddLater(int width, int height, std::function<Bitmap()> make) {
  const Slot slot = Reserve(width, height);
  pending_.push_back({slot, std::move(make)});
  return slot.page->RegionOf(slot.box);
}

void Atlas::Finish(int threads) {
  std::vector<Pending> jobs = std::exchange(pending_, {});
  // The largest first, so that the threads end together.
  std::ranges::sort(jobs, {}, [](const Pending& job) { return -job.slot.box.width * job.slot.box.height; });
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].slot.page->Fill(jobs[i].slot.box, jobs[i].make());
    }
  };
  std::vector<std::future<void>> helpers;
  // The calling thread works too: 4 threads and 3 jobs start 2 helpers.
  for (int i = 1; i < threads && i < std::ssize(jobs); ++i) {
    helpers.push_back(std::async(std::launch::async, work));
  }
  work();
  for (auto& helper : helpers) helper.get();
}

Atlas::Slot Atlas::Reserve(int width, int height) {
  const auto onNewPage = [&](AtlasPage& page) { return Slot{&page, page.Reserve(width, height).value()}; };
  if (static_cast<std::size_t>(width) * height > kLargestSharedArea) {
    // The white spot takes the first cell, so the bitmap fits beside it from row 0 and needs only
    // its own padding in height.
    return onNewPage(AddPage(width + 3 * kCell, height + 2));
  }
  for (AtlasPage* page : shared_) {
    if (const auto box = page->Reserve(width, height)) return {page, *box};
  }
  return onNewPage(*shared_.emplace_back(&AddPage(kPageSide, kPageSide)));
}

void Atlas::Empty() {
  // Comes before AddPage, which stamps the new page with it. The constructor gets here too, so
  // generations start at 1 and a default region is never held.
  ++generation_;
  framesSinceEmptied_ = 0;
  area_ = 0;
  // Queued jobs point at the pages and must not outlive them.
  pending_.clear();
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
