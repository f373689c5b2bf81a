// Loads every configuration table.
#pragma once

namespace lw {

class LocalGameDataMgr {
 public:
  LocalGameDataMgr() = delete;

  // Throws, naming table, row and column, when a table is broken or one that the game needs is missing.
  static void InitData();
};

}  // namespace lw
