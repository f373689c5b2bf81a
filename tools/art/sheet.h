// Splits a sheet of drawings (see assets/README.md) into one self-contained SVG document for each picture.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lw::tools {

struct Picture {
  std::string path;
  std::array<double, 2> size{};
  std::array<double, 4> border{};  // Left, top, right, bottom.
  // Holds only the definitions that the picture uses, so it changes only when the picture does.
  std::string svg;
};

// `common` is the text of the document whose definitions every sheet may use. Throws on a faulty sheet.
[[nodiscard]] std::vector<Picture> ExpandSheet(std::string_view sheet, std::string_view common);

// One line for each picture: path width height left top right bottom.
[[nodiscard]] std::string IndexOf(const std::vector<Picture>& pictures);

}  // namespace lw::tools
