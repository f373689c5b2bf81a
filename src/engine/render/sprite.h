// Pictures by path, such as "Icon/icon_diamond". Loading one reads only the index of sizes; its pixels are
// read when it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lw {

struct Bitmap;
struct PictureFile;

// A cheap value that is good until the end of the run. An empty one has no name and no size.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(PictureFile& picture) : picture_(&picture) {}

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;
  // The last part of the path: "icon_diamond".
  const std::string& Name() const;
  // In canvas units, like the nine-slice border.
  Vec2 Size() const;
  Edges Border() const;
  // The opacity at a point, from (0, 0) at the bottom left to (1, 1).
  float AlphaAt(Vec2 point) const;

  PictureFile* picture() const { return picture_; }

 private:
  PictureFile* picture_ = nullptr;
};

// A missing picture gives an empty sprite and is logged as an error, once.
Sprite LoadSprite(std::string_view path);
bool HasSprite(std::string_view path);
// All pictures whose path starts with the prefix, ordered by path.
std::vector<Sprite> LoadSprites(std::string_view prefix);
// A picture that comes from no file, one pixel to a unit. It takes the place of any other at this path.
Sprite MakeSprite(std::string_view path, Bitmap pixels, Edges border = {});

}  // namespace lw
