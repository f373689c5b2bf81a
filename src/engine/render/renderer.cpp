/*
 * Shows a draw list in a window through SDL, letterboxed between bars. The constructor decides
 * once whether the device can hold an atlas page and blend premultiplied colours. If so, Present
 * draws the batches from textures that mirror the atlas pages; if not, it shows a single picture
 * made by Rasterize. Screenshots take that second way too, without a window or device.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"

namespace lw {
namespace {

constexpr SDL_Color kBars{0x14, 0x0F, 0x22, 0xFF};

struct Destroy {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, Destroy>;

// Source plus target times (1 - source alpha), for colour and alpha alike. The source is not
// multiplied by its alpha again, as its colours already are.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The device's copy of an atlas page.
struct PageTexture {
  // Tells whether the atlas still has the page this was copied from, without keeping an old page
  // alive.
  std::weak_ptr<AtlasPage> page;
  TexturePtr texture;
  // How many of the page's boxes, counted from the first, the texture already holds.
  std::size_t boxesCopied = 0;
};

}  // namespace

class Renderer::Device {
 public:
  explicit Device(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, 0)) {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
      throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    }
    // Setting the blend mode is itself the test, as SDL refuses a mode that the driver lacks. The
    // next statement undoes it.
    capable_ = std::min(info.max_texture_width, info.max_texture_height) >= Atlas::kPageSide &&
               SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) == 0;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    LogDebug("drawing with {}{}", info.name, capable_ ? "" : ", rasterised in software");
  }

  // Asked anew at each call, so a resized window needs no notice.
  SDL_Rect Canvas() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Rect box = Letterbox(Vec2(width, height));
    return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Size().x),
            static_cast<int>(box.Size().y)};
  }

  void Present(const DrawList& list) {
    // Must come before the pages are read, by either way of drawing.
    TheAtlas().Finish(ProcessorCount());
    SDL_SetRenderDrawColor(renderer_.get(), kBars.r, kBars.g, kBars.b, kBars.a);
    // The whole output is cleared for each frame, since SDL does not promise to keep its contents
    // after presenting.
    SDL_RenderClear(renderer_.get());
    if (capable_) {
      DrawBatches(list, Canvas());
    } else {
      DrawRasterized(list, Canvas());
    }
    SDL_RenderPresent(renderer_.get());
  }

 private:
  TexturePtr MakeTexture(int width, int height) const {
    TexturePtr texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) LogError("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    return texture;
  }

  void CatchUp(PageTexture& copy, const std::shared_ptr<AtlasPage>& page) const {
    if (copy.page.lock() != page) {
      // A new copy starts with boxesCopied at 0, so the loop below uploads every box of the page.
      copy = {page, MakeTexture(page->width(), page->height())};
      SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
      SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    // Relies on boxes being added at the end: with 10 copied and 13 present, the last three are
    // uploaded.
    for (const PixelBox& box : page->boxes().subspan(copy.boxesCopied)) {
      const SDL_Rect rect{box.x, box.y, box.width, box.height};
      // The pitch is that of the page, not of the box, because the rows of a box lie a full page
      // row apart in memory.
      SDL_UpdateTexture(copy.texture.get(), &rect, page->Row(box.y) + box.x, page->width() * sizeof(Pixel));
    }
    copy.boxesCopied = page->boxes().size();
  }

  void DrawBatches(const DrawList& list, SDL_Rect canvas) {
    const auto& pages = TheAtlas().pages();
    textures_.resize(pages.size());
    // Textures keep the order of the pages, so that a batch's page number finds its texture.
    for (std::size_t i = 0; i < pages.size(); ++i) CatchUp(textures_[i], pages[i]);

    const Vec2 scale = Vec2(canvas.w, canvas.h) / kScreenSize;
    vertices_.clear();
    for (const auto& [position, uv, tint] : list.vertices()) {
      // Flips y: with a canvas at y 100, 1280 high and at scale 1, position 1280 lands at 100 and
      // position 0 at 1380.
      vertices_.push_back({{canvas.x + position.x * scale.x, canvas.y + canvas.h - position.y * scale.y},
                           {tint.r, tint.g, tint.b, tint.a},
                           {uv.x, uv.y}});
    }
    for (const DrawList::Batch& batch : list.batches()) {
      // Indices count from the start of the list's vertices, so each batch is given all of them
      // and its own stretch of indices.
      SDL_RenderGeometry(renderer_.get(), textures_.at(batch.page).texture.get(), vertices_.data(),
                         static_cast<int>(vertices_.size()), &list.indices()[batch.first], batch.count);
    }
  }

  void DrawRasterized(const DrawList& list, SDL_Rect canvas) const {
    // Made at the exact size of the canvas, so the copy is not scaled. The frame is opaque and
    // covers what lies beneath.
    const Bitmap frame = Rasterize(list, canvas.w, canvas.h);
    const TexturePtr texture = MakeTexture(frame.width, frame.height);
    SDL_UpdateTexture(texture.get(), nullptr, frame.pixels.data(), frame.width * sizeof(Pixel));
    SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &canvas);
  }

  // Declared before the textures so that it is destroyed after them: SDL frees a renderer's
  // textures with it, and they would otherwise be released twice.
  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  bool capable_ = false;
  std::vector<PageTexture> textures_;
  // Kept between frames to reuse its memory.
  std::vector<SDL_Vertex> vertices_;
};

Renderer::Renderer(SDL_Window* window) : device_(std::make_unique<Device>(window)) {}
// Defined here because unique_ptr needs the complete Device to delete it.
Renderer::~Renderer() = default;

float Renderer::Density() const { return device_->Canvas().h / kScreenSize.y; }
void Renderer::Present(const DrawList& list) { device_->Present(list); }

Rect Letterbox(Vec2 outputSize) {
  const float scale = std::min(outputSize.x / kScreenSize.x, outputSize.y / kScreenSize.y);
  // At least one pixel, so that an output of no size still gives a density above zero.
  const Vec2 size = glm::max(glm::round(kScreenSize * scale), 1.0F);
  // An output of 1080 x 1280 puts a 720 x 1280 canvas at (180, 0). Of an odd remainder, the spare
  // pixel goes to the far side.
  const Vec2 corner = glm::floor((outputSize - size) * 0.5F);
  return {corner, corner + size};
}

void SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
  SavePng(Rasterize(list), file);
}

}  // namespace lw
