// How an amount is shown to the player, and how it is written to and read from a save.
#include <fmt/format.h>

#include "core/big_number.h"
#include "core/errors.h"
#include "core/text_utils.h"
#include "core/user_default.h"
#include "core/xml_manager.h"
#include "engine/platform/log.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct UnitNames {
  // The first is the suffix of plain numbers.
  std::vector<std::string> _UnitConfigList;
};

BigNumber ParseOrThrow(std::string_view text) {
  if (const std::optional<BigNumber> amount = BigNumber::TryParse(text)) return *amount;
  throw FormatError(fmt::format("\"{}\" is not an amount", text));
}

}  // namespace

BigNumber::BigNumber(std::string_view numStr) : BigNumber(ParseOrThrow(numStr)) {}

// Exactly two parts are read as mantissa and unit, so "1.5===2" gives number 1.5 and units 2. With
// one part, or with three or more, the whole text has to parse as a plain number, otherwise there
// is no amount.
std::optional<BigNumber> BigNumber::TryParse(std::string_view numStr) {
  const std::vector<std::string_view> parts = SplitText(numStr, GameConst::_SPLIT_PARAM);
  if (parts.size() == 2) return TryParse(parts[0], parts[1]);
  const std::optional<double> plain = ParseDouble(numStr);
  if (!plain) return std::nullopt;
  return BigNumber(*plain);
}

// Both fields are stored as read, without rescaling: "1500" with unit "0" stays number 1500 and
// units 0.
std::optional<BigNumber> BigNumber::TryParse(std::string_view mantissa, std::string_view unit) {
  const std::optional<double> num = ParseDouble(mantissa);
  const std::optional<int> index = ParseInt(unit);
  // The two null checks come first because `*index` may only be read when the unit parsed. Units
  // from 0 to kMaxUnits are accepted, both ends included.
  if (!num || !index || *index < 0 || *index > kMaxUnits) return std::nullopt;
  BigNumber amount;
  amount.number = *num;
  amount.units = *index;
  return amount;
}

std::string BigNumber::ToString() const { return GetInternationalizationNum() + GetUnit(); }

std::string BigNumber::ToString2() const { return FormatGrouped(number, units < 2 ? 0 : 2) + GetUnit(); }

std::string BigNumber::GetInternationalizationNum() const {
  // Fewer decimals as the number grows: 9.5 gets two, 42 gets one and 350 gets none.
  const int decimals = number < 10 ? 2 : (number < 100 ? 1 : 0);
  return FormatGrouped(number, decimals);
}

std::string BigNumber::GetUnit() const {
  LoadUnitXMLFile();
  const std::vector<std::string>& names = RunState<UnitNames>()._UnitConfigList;
  // Units count from 1 while the list counts from 0, so units 1 takes names[0]. Units 0, or units
  // past the end of the list, give no suffix.
  if (units < 1 || units > std::ssize(names)) return {};
  return names[static_cast<std::size_t>(units - 1)];
}

void BigNumber::LoadUnitXMLFile() {
  std::vector<std::string>& names = RunState<UnitNames>()._UnitConfigList;
  if (!names.empty()) return;
  // Filled apart from the shared list, because a non-empty shared list counts as loaded. If an
  // entry throws halfway, the shared list stays empty and the next call reads the document again.
  std::vector<std::string> read;
  for (const XmlManager::Entry& entry : XmlManager::GetXmlFileData(GameConst::_NUMBER_UNIT_FILE)) {
    const auto part = entry.find("Part");
    if (part == entry.end()) {
      throw ConfigError(fmt::format("{}: entry {} has no Part",
                                    XmlManager::ResourceName(GameConst::_NUMBER_UNIT_FILE), read.size() + 1));
    }
    read.push_back(part->second);
  }
  names = std::move(read);
}

std::string BigNumber::ToSaveString() const {
  return fmt::format("{}{}{}", FormatNumber(number), GameConst::_SPLIT_PARAM, units);
}

void BigNumber::Save(std::string_view key) const {
  const std::string text = ToSaveString();
  // The text must read back before it replaces the stored one. Units above kMaxUnits, for example,
  // fail here and the earlier save stays.
  if (!TryParse(text)) return LogError("{} keeps its value: \"{}\" is not an amount", key, text);
  UserDefault::getInstance().setStringForKey(key, text);
  UserDefault::getInstance().SaveAll();
}

}  // namespace lw
