// Looking a key up in a map without inserting it.
#pragma once

namespace lw {

// Null when the key is absent.
template <class Map>
[[nodiscard]] auto* FindValue(Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// A copy of the value; zero or null when the key is absent.
template <class Map>
[[nodiscard]] typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
  const auto* value = FindValue(map, key);
  return value ? *value : typename Map::mapped_type{};
}

}  // namespace lw
