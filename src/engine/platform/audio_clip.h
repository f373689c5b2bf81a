// Names a sound or a piece of music. A clip is a cheap value; the samples stay with the speaker.
#pragma once

#include <string>
#include <string_view>

namespace lw {

struct AudioClip {
  std::string name;  // Its resource path without the extension.
  float length = 0;  // Seconds.

  // Playing an empty clip does nothing.
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

// `name` is like "sounds/level_up". A missing or damaged file is logged and gives an empty clip.
[[nodiscard]] AudioClip LoadClip(std::string_view name);

}  // namespace lw
