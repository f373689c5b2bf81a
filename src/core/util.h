// Greys out the image of a disabled button, and brings its colours back.
#pragma once

#include <memory>

namespace lw {

class Image;
class Material;

struct Util {
  static void SetUIGray(Image& img);
  static void Recovery(Image& img);
  // Shared by every grey image. Null when the renderer has no grey shader.
  [[nodiscard]] static std::shared_ptr<Material> GetGrayMat();
};

}  // namespace lw
