/*
 * Turns a broken rule into an exception that names the item, the amount or the log line at fault.
 * The checks pass their conditions to Require, which throws at the first breach, so later items
 * are not looked at. The screen and the amounts are judged as handed in, while CheckLog reads and
 * clears the shared recent log.
 */
#include "play/robustness/health.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace lw::test {
namespace {

// The loaders and the ad callbacks trace their ordinary course at the level of errors.
constexpr std::array kTraces{"OnRewardedAdCompleted", "转盘回调", "Offline ad ended",      "Offline reward",
                             "Banner广告加载",        "充值回调", "_adBoost_adBoost",      "btn_close2 find",
                             "hit.collider.name",     "单击事件", "TrackStageLevelPassed", "error:  Parse",
                             "插屏广告加载失败"};

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
  if (!condition) throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Keeps "inf" from being found in "info", where a letter follows. For a word at the very start, at
// - 1 wraps to a huge index, which isLetter takes for no letter.
bool HasWord(std::string_view text, std::string_view word) {
  const std::size_t at = text.find(word);
  const auto isLetter = [&](std::size_t index) {
    return index < text.size() && std::isalpha(static_cast<unsigned char>(text[index]));
  };
  return at != std::string_view::npos && !isLetter(at - 1) && !isLetter(at + word.size());
}

}  // namespace

void CheckScreen(const std::vector<ScreenItem>& screen) {
  for (const ScreenItem& item : screen) {
    // An infinite or NaN width or height makes the sum infinite or NaN too, so one test covers
    // both.
    Require(std::isfinite(item.rect.Size().x + item.rect.Size().y), "{} has no finite place", item.path);
    Text* text = item.text.empty() ? nullptr : item.object->Get<Text>();
    if (!text) continue;
    Require(!text->Overflows(), "{} overflows with \"{}\"", item.path, item.text);
    // A brace left in a text is a placeholder that was not filled in.
    const bool broken = HasWord(item.text, "nan") || HasWord(item.text, "inf") ||
                        item.text.find_first_of("{}") != std::string::npos;
    Require(!broken, "{} reads \"{}\"", item.path, item.text);
  }
}

void CheckAmounts(const Amounts& amounts) {
  for (const auto& [name, amount] : amounts)
    Require(std::isfinite(amount.value) && amount.value >= 0, "{} is {}", name, amount.value);
}

void CheckNothingLost(const Amounts& before, const Amounts& after) {
  constexpr double kRounding = 1e-9;
  for (const auto& [name, amount] : before) {
    // An amount that is gone afterwards counts as 0, so a lasting amount cannot escape by
    // disappearing.
    const double now = after.contains(name) ? after.at(name).value : 0;
    Require(!amount.lasting || now >= amount.value - kRounding, "{} fell from {} to {}", name, amount.value,
            now);
  }
}

void CheckLog(std::string_view excused) {
  for (const std::string& line : RecentLog()) {
    const auto isIn = [&](std::string_view words) { return line.find(words) != std::string::npos; };
    // An empty `excused` has to be ruled out first, because an empty text is found in every line
    // and would excuse them all.
    if (!excused.empty() && isIn(excused)) continue;
    Require(!line.starts_with("error") || std::ranges::any_of(kTraces, isIn), "the log says \"{:.300}\"",
            line);
  }
  // Not reached after a breach, so the log is then still there to read.
  ClearRecentLog();
}

}  // namespace lw::test
