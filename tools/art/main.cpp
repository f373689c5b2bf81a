// The command line of bake-art, which the build runs once for each sheet.
#include <fmt/core.h>

#include "art/bake.h"
#include "files.h"

int main(int count, char** words) {
  using namespace lw::tools;
  const std::vector<std::filesystem::path> arguments(words + 1, words + count);
  try {
    if (!arguments.empty() && arguments[0] == "--check") {
      CheckDistinct({arguments.begin() + 1, arguments.end()});
    } else if (arguments.size() == 4) {
      const auto &sheet = arguments[0], &common = arguments[1], &index = arguments[2], &cache = arguments[3];
      const std::vector<Picture> pictures = ExpandSheet(ReadFile(sheet), ReadFile(common));
      // The PNG files land beside the index, so out/main.index puts the picture coin at
      // out/coin.png.
      Bake(pictures, index.parent_path(), cache);
      // The index is written last, so a failed conversion leaves it untouched and it does not look
      // newer than the pictures.
      WriteFile(index, IndexOf(pictures));
    } else {
      fmt::print(stderr, "usage: bake-art SHEET COMMON INDEX CACHE\n       bake-art --check INDEX...\n");
      // Wrong usage returns 2, and a failure during the work returns 1.
      return 2;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", arguments[0].string(), error.what());
    return 1;
  }
}
