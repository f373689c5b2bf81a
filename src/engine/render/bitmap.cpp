/*
 * Reads and writes PNG files through libpng's simplified API and shrinks bitmaps by averaging
 * areas. Loading checks the header, reads the pixels as RGBA and then premultiplies them. Reduced
 * makes one output row at a time, blending source rows down first and then across, with integer
 * weights from Footprints.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/render/pixel_lanes.h"

namespace lw {
namespace {

// A damaged header must not ask for all the memory.
constexpr png_uint_32 kLargestPngSide = 16384;

struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  // A copy would free the same libpng state twice.
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }

  // Also false for a side above the limit, which holds the pixels that LoadPng allocates to 16384
  // * 16384 * 4 bytes, 1 GiB.
  bool ReadHeader(const std::filesystem::path& file) {
    return png_image_begin_read_from_file(this, file.c_str()) && std::max(width, height) <= kLargestPngSide;
  }
};

void Premultiply(Pixel& p) {
  if (p.a == 255) return;
  const auto scale = [&p](unsigned channel) {
    // Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return static_cast<std::uint8_t>((channel * p.a + 127) / 255);
  };
  p = p.a == 0 ? Pixel{} : Pixel{scale(p.r), scale(p.g), scale(p.b), p.a};
}

// The source pixels that one reduced pixel covers along an axis: at most two, spread over up to three.
struct Footprint {
  static constexpr int kTotalWeight = 256;
  int index[3];
  int weight[3];
};

// Measures in units of 1/to of a source pixel, so an output pixel spans "from" units. Weights are
// differences of a running total, so rounding cannot make them miss 256 as long as "to" is at
// least half of "from". From 3 to 2, they are 170, 86, 0 and then 85, 171, 0.
std::vector<Footprint> Footprints(int from, int to) {
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    const int first = i * from / to;
    int given = 0;
    for (int k = 0; k < 3; ++k) {
      const int covered = std::min(from, (first + k + 1) * to - i * from) * Footprint::kTotalWeight / from;
      // Past the edge the weight is 0, but the index must still be readable.
      footprints[i].index[k] = std::min(first + k, from - 1);
      footprints[i].weight[k] = covered - given;
      given = covered;
    }
  }
  return footprints;
}

Pixel Mean(Pixel a, Pixel b, Pixel c, const Footprint& footprint) {
  static_assert(Footprint::kTotalWeight == 256);
  const auto [first, second, third] = footprint.weight;
  // The weights total 256, so the shift by 8 divides by them.
  return Gather((Spread(a) * first + Spread(b) * second + Spread(c) * third + kHalves) >> 8 & kLowBytes);
}

}  // namespace

Bitmap Bitmap::Reduced(int columns, int rows) const {
  Bitmap reduced(columns, rows);
  const std::vector<Footprint> acrossAll = Footprints(width, columns);
  std::vector<Pixel> line(width);
  Pixel* out = reduced.pixels.data();
  for (const Footprint& down : Footprints(height, rows)) {
    const Pixel* from[] = {&At(0, down.index[0]), &At(0, down.index[1]), &At(0, down.index[2])};
    for (int x = 0; x < width; ++x) line[x] = Mean(from[0][x], from[1][x], from[2][x], down);
    for (const Footprint& across : acrossAll) {
      *out++ = Mean(line[across.index[0]], line[across.index[1]], line[across.index[2]], across);
    }
  }
  return reduced;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
  Png png;
  if (!png.ReadHeader(file)) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) Premultiply(pixel);
  return bitmap;
}

std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  Png png;
  if (!png.ReadHeader(file)) return std::nullopt;
  return std::pair<int, int>(png.width, png.height);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  Png png;
  png.width = bitmap.width;
  png.height = bitmap.height;
  png.format = PNG_FORMAT_RGBA;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  // The pixels go out still premultiplied, which equals plain colour only at alpha 255. The flush
  // brings out late write errors, since the result of fclose is dropped.
  if (!out || !png_image_write_to_stdio(&png, out.get(), 0, bitmap.pixels.data(), 0, nullptr) ||
      std::fflush(out.get()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
  }
}

}  // namespace lw
