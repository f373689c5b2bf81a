// Pixels in memory, and their way to and from PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace lw {

// The colour is premultiplied by alpha. Filtering then leaves no dark fringes, and light that only adds
// (alpha 0) needs no blend mode of its own.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // To no less than half the width and height; each pixel is the mean of the area that it replaces.
  Bitmap Reduced(int columns, int rows) const;
};

std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
// The width and height, without the work of reading the pixels.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file);
// For opaque pictures. Throws std::runtime_error, naming the file, when it cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace lw
