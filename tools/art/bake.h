// Turns pictures into PNG files with rsvg-convert, on every core, and only those that have changed.
#pragma once

#include <filesystem>
#include <vector>

#include "art/sheet.h"

namespace lw::tools {

// Writes `output`/PATH.png. `cache` remembers what each file was made from. Returns how many were converted.
size_t Bake(const std::vector<Picture>& pictures, const std::filesystem::path& output,
            const std::filesystem::path& cache);

// Throws if two of the sheets with these index files draw the same path.
void CheckDistinct(const std::vector<std::filesystem::path>& indexes);

}  // namespace lw::tools
