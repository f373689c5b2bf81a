#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace lw {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel p) {
  const auto scale = [&p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

// The source pixels that one halved pixel covers along an axis. With an odd length that is a little under
// two, spread over up to three.
struct Footprint {
  static constexpr int kTotalWeight = 256;
  int index[3];
  int weight[3];
};

std::vector<Footprint> Footprints(int from, int to) {
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    const int first = i * from / to;
    int given = 0;
    for (int k = 0; k < 3; ++k) {
      const int covered = std::min(from, (first + k + 1) * to - i * from) * Footprint::kTotalWeight / from;
      footprints[i].index[k] = std::min(first + k, from - 1);
      footprints[i].weight[k] = covered - given;
      given = covered;
    }
  }
  return footprints;
}

Pixel Mean(const Bitmap& source, const Footprint& across, const Footprint& down) {
  constexpr int kTotal = Footprint::kTotalWeight * Footprint::kTotalWeight;
  int r = kTotal / 2, g = r, b = r, a = r;
  for (int j = 0; j < 3 && down.weight[j] > 0; ++j) {
    const Pixel* row = &source.At(0, down.index[j]);
    for (int i = 0; i < 3 && across.weight[i] > 0; ++i) {
      const Pixel p = row[across.index[i]];
      const int weight = across.weight[i] * down.weight[j];
      r += p.r * weight, g += p.g * weight, b += p.b * weight, a += p.a * weight;
    }
  }
  return {static_cast<std::uint8_t>(r / kTotal), static_cast<std::uint8_t>(g / kTotal),
          static_cast<std::uint8_t>(b / kTotal), static_cast<std::uint8_t>(a / kTotal)};
}

}  // namespace

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  const std::vector<Footprint> columns = Footprints(width, half.width);
  Pixel* out = half.pixels.data();
  for (const Footprint& row : Footprints(height, half.height)) {
    for (const Footprint& column : columns) *out++ = Mean(*this, column, row);
  }
  return half;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
  SurfacePtr surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
    std::transform(row, row + bitmap.width, &bitmap.At(0, y), [](Pixel p) { return Premultiplied(p); });
  }
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
                               const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                               bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  // SDL_image does not notice a failed write, so the file is read back.
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0 || !LoadPng(file)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace lw
