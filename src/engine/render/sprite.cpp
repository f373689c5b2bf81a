/*
 * Keeps a catalogue of pictures by path and hands out sprites that point into it. The catalogue
 * fills itself from the index files when it is made, and MakeSprite adds pictures from memory or
 * replaces entries. A sprite holds the address of a map entry, which std::map does not move as it
 * grows. So entries may be overwritten but must not be erased while sprites are in use.
 */
#include "engine/render/sprite.h"

#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/resources.h"
#include "engine/render/picture.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// Path and Name return references, so an empty sprite needs a string that outlives the call.
const std::string kNoName;

// Takes the last word of the line as a number.
bool TakeNumber(std::string_view& line, float& number) {
  const std::size_t space = line.rfind(' ');
  if (space == std::string_view::npos) return false;
  const char* end = line.data() + line.size();
  const auto result = std::from_chars(line.data() + space + 1, end, number);
  line = line.substr(0, space);
  // The whole word must be a number: "12x" fails, and so does the empty word after a trailing
  // space.
  return result.ec == std::errc{} && result.ptr == end;
}

class Catalogue {
 public:
  Catalogue() {
    for (const std::string& name : Assets().List("pictures")) {
      if (name.ends_with(".index")) ReadIndex(name);
    }
  }

  PictureFile& Enter(std::string_view path, Vec2 size, Edges border) {
    // Without a slash, rfind gives npos, and npos + 1 is 0: the name is then the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Overwrites an entry in place, so sprites already given out for this path show the new
    // picture.
    return pictures[std::string(path)] = {std::string(path), std::string(name), size, border};
  }

  // The order by path is what LoadSprites walks along. The transparent comparison finds a
  // string_view without building a string.
  std::map<std::string, PictureFile, std::less<>> pictures;
  std::set<std::string, std::less<>> reportedMissing;

 private:
  // A line is: path width height left top right bottom.
  void ReadIndex(const std::string& name) {
    const std::string text = Assets().ReadText(name).value_or("");
    for (std::size_t start = 0; start < text.size();) {
      // The last line may lack its newline.
      const std::size_t end = std::min(text.find('\n', start), text.size());
      const std::string_view line(text.data() + start, end - start);
      start = end + 1;

      std::string_view rest = line;
      Vec2 size;
      Edges border;
      // Numbers are taken from the end, so a path may contain spaces. "a 10 20 1 2 3 4" gives
      // bottom 4, right 3, top 2, left 1, height 20, width 10, and leaves "a".
      if (TakeNumber(rest, border.bottom) && TakeNumber(rest, border.right) && TakeNumber(rest, border.top) &&
          TakeNumber(rest, border.left) && TakeNumber(rest, size.y) && TakeNumber(rest, size.x) &&
          size.x > 0 && size.y > 0) {
        Enter(rest, size, border);
      } else if (!line.empty()) {
        LogError("{}: cannot read the line \"{}\"", name, line);
      }
    }
  }
};

}  // namespace

const std::string& Sprite::Path() const { return picture_ ? picture_->path : kNoName; }
const std::string& Sprite::Name() const { return picture_ ? picture_->name : kNoName; }
Vec2 Sprite::Size() const { return picture_ ? picture_->size : Vec2{}; }
Edges Sprite::Border() const { return picture_ ? picture_->border : Edges{}; }

float Sprite::AlphaAt(Vec2 point) const {
  if (!picture_ || !kWholePicture.Contains(point)) return 0;
  const Bitmap& bitmap = picture_->KeptPixels();
  // A point at 1 would fall just past the last pixel: with 64 columns it gives 64, held to 63.
  const int x = std::min(static_cast<int>(point.x * bitmap.width), bitmap.width - 1);
  // Rows run from the top, points from the bottom.
  const int y = std::min(static_cast<int>((1 - point.y) * bitmap.height), bitmap.height - 1);
  return bitmap.At(x, y).a / 255.0F;
}

Sprite LoadSprite(std::string_view path) {
  auto& catalogue = RunState<Catalogue>();
  if (const auto found = catalogue.pictures.find(path); found != catalogue.pictures.end()) {
    return Sprite(found->second);
  }
  // The insertion succeeds the first time only, which keeps a picture asked for in every frame
  // from flooding the log.
  if (catalogue.reportedMissing.emplace(path).second) LogError("missing picture {}", path);
  return {};
}

bool HasSprite(std::string_view path) { return RunState<Catalogue>().pictures.contains(path); }

std::vector<Sprite> LoadSprites(std::string_view prefix) {
  auto& pictures = RunState<Catalogue>().pictures;
  std::vector<Sprite> sprites;
  // Paths with a common prefix lie side by side, so the walk ends at the first that differs. An
  // empty prefix gives all pictures.
  for (auto it = pictures.lower_bound(prefix); it != pictures.end() && it->first.starts_with(prefix); ++it) {
    sprites.emplace_back(it->second);
  }
  return sprites;
}

Sprite MakeSprite(std::string_view path, Bitmap pixels, Edges border) {
  if (pixels.pixels.empty()) throw std::invalid_argument(fmt::format("picture {} has no pixels", path));
  // The size is read here, before the pixels are moved away.
  PictureFile& picture = RunState<Catalogue>().Enter(path, Vec2(pixels.width, pixels.height), border);
  picture.kept = std::move(pixels);
  return Sprite(picture);
}

}  // namespace lw
