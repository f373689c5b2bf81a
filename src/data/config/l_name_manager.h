// The names that managers are given, in the player's language.
#pragma once

#include <string>

namespace lw {

class CSVTable;

class LNameManager {
 public:
  LNameManager() = delete;

  static void LoadDataMgr();
  static void ParseRandomName(const CSVTable& table);

  // A second name, a blank and a first name. A part of which the table has none is left out.
  [[nodiscard]] static std::string GetRandomName();
};

}  // namespace lw
