// The rewards of the seven sign-in days (table "signReward").
#pragma once

namespace lw {

class CSVTable;

struct SignReward {
  int diamond = 0;
  int count = 0;
};

class LSignManager {
 public:
  static void LoadDataMgr();
  static void ParseSingName(const CSVTable& table);

  // Days count from 1. Both give 0 for a day without a row.
  [[nodiscard]] static int GetRewardByDay(int day);
  [[nodiscard]] static int GetTaskCount(int day);
};

}  // namespace lw
