/*
 * Checks how CSV text becomes a keyed table and how its cells are read back as typed values. Text
 * reaches a table either straight through Parse or through CSVManager, which takes files that a
 * test has overridden in the assets beforehand. The last test ties the shipped unit table to the
 * unit names that BigNumber gives.
 */
#include <gmock/gmock.h>

#include "core/csv_manager.h"
#include "core/l_units.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class CSVTest : public testing::Test {
 protected:
  static CSVTable Parse(std::string_view text) { return CSVTable::CreateTable("Costs", text).value(); }

  test::TestEngine engine;
};

// The format string keeps the spaces of the header, while lookups use trimmed names. The second
// row with key 2 is dropped and logged, so M stays, and the text after the last line break shows
// up in ToString as a row with an empty key.
TEST_F(CSVTest, TrimsCellsKeepsTheHeaderAndDropsRepeatedKeys) {
  const CSVTable table = Parse("\xEF\xBB\xBF ID , Part\r\n2, M \r\n1,K\r\n2,again\r\n3\r\n");
  EXPECT_EQ(table.GetFormat(), " ID - Part-");
  EXPECT_EQ(table.ToString(), "ID: 2.  Part: M.  \nID: 1.  Part: K.  \nID: 3.  \nID: .  \n");
  EXPECT_TRUE(RecentLogContains("表中已经存在主键为 '2' 的对象！设置失败！"));
  EXPECT_EQ(table.GetTableCounts(), 4);
  EXPECT_EQ(table.Rows().size(), 3U);
  EXPECT_EQ((*table["3"])["Part"], "");
  EXPECT_TRUE(RecentLogContains("The data not include value of this key."));
}

// The first two additions are refused: one has key 2 but is offered as 3, the other lacks the Part
// column. The content line reads 2,2,M because the key is written before all the cells, of which
// ID is one.
TEST_F(CSVTest, TakesOnlyRowsOfItsOwnKeyAndSignature) {
  CSVTable table = Parse("ID,Part\n1,K");
  CSVDataObject row("2", {{"ID", "2"}, {"Part", "?"}}, {"ID", "Part"});
  row.SetKey("Part", "M");
  row.SetKey("Other", "x");
  table.AddDataObject("3", row);
  table.AddDataObject("4", CSVDataObject("4", {{"ID", "4"}}, {"ID"}));
  table.AddDataObject("2", row);
  table.DeleteDataObject("1");
  table.DeleteDataObject("9");
  EXPECT_EQ(table.GetContent(), "ID,Part\n2,2,M");
}

TEST_F(CSVTest, ErrorsNameTableRowAndColumn) {
  const auto names = [](const char* column) {
    return ThrowsMessage<ConfigError>(AllOf(HasSubstr("Costs"), HasSubstr("line 2"), HasSubstr(column)));
  };
  const CSVTable table = Parse("ID,Cost,Kind,Big,Note\n7,1.5,4,2.5===3");
  const CSVDataObject& row = *table["7"];
  EXPECT_EQ(row.Float("Cost"), 1.5);
  EXPECT_EQ(row.Big("Big"), BigNumber(2.5, 3));
  EXPECT_THAT([&] { return row.Int("Cost"); }, names("Cost\":"));
  EXPECT_THAT([&] { return row.Int("Kind", 0, 3); }, names("Kind"));
  EXPECT_THAT([&] { return row.Double("Note"); }, names("Note"));
  EXPECT_THAT([] { Parse("ID\n1,2"); }, names("column 2"));
  EXPECT_THROW(Parse("ID, ID\n1,2"), ConfigError);
}

// Six calls reach the callback just twice, first with null and then with a table, while the
// required read throws for all three names.
TEST_F(CSVTest, OnlyARequiredTableMustBeThere) {
  std::vector<bool> delivered;
  const auto note = [&](const CSVTable* table) { delivered.push_back(table != nullptr); };
  Assets().Override("Config/Header.csv", "ID");
  Assets().Override("Config/Empty.csv", "ID\n");
  for (const char* name : {"Absent", "Header", "Empty"}) {
    CSVManager::ReadGameConfigTable(name, note);
    EXPECT_THAT([&] { CSVManager::ReadRequiredTable(name, note); },
                ThrowsMessage<ConfigError>(HasSubstr(name)));
  }
  EXPECT_THAT(delivered, testing::ElementsAre(false, true));
}

TEST_F(CSVTest, ReadsByAddressInALaterFrame) {
  std::string suffix;
  // Start alone delivers nothing; the callback runs during the next Step, so the captured string
  // must live until then.
  CSVManager::Instance()->Start(
      CSVManager::ParseCSV(CSVManager::FileFullPath("Units.csv"),
                           [&](const CSVTable* table) { suffix = (*table)["2"]->Text("Part"); }));
  EXPECT_EQ(suffix, "");
  engine.Step();
  EXPECT_EQ(suffix, "K");
}

TEST_F(CSVTest, TheUnitTableAgreesWithTheUnitDocument) {
  LUnits::LoadDataMgr();
  ASSERT_EQ(LUnits::GetEnumerator().size(), 110U);
  for (const Unit1& unit : LUnits::GetEnumerator()) EXPECT_EQ(BigNumber(1, unit._id).GetUnit(), unit._part);
  // Keys 1 and 01 differ as text but are the same number.
  Assets().Override("Config/Units.csv", "ID,Part\n1,K\n01,M");
  EXPECT_THROW(LUnits::LoadDataMgr(), ConfigError);
}

}  // namespace
}  // namespace lw
