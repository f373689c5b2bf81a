/*
 * Looks up display texts and fills their numbered placeholders. Arguments are turned into text
 * when a TextArg is built, so filling only copies strings.
 */
#include "core/localize.h"

#include <set>

#include "core/big_number.h"
#include "core/config_file_mgr.h"
#include "core/text_utils.h"
#include "engine/platform/log.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct MissingTexts {
  std::set<std::string> keys;
};

// The argument that the placeholder at the start of `pattern` names, if there is one.
const TextArg* Argument(std::string_view pattern, std::initializer_list<TextArg> args) {
  // Gives null for anything but a whole number within range between the braces. In "{{0}}" the
  // part up to the first closing brace is "{0", which is no number, so the doubled brace is left
  // to the caller.
  if (!pattern.starts_with('{')) return nullptr;
  const std::size_t close = pattern.find('}');
  if (close == std::string_view::npos) return nullptr;
  const int index = ParseInt(pattern.substr(1, close - 1)).value_or(-1);
  return index >= 0 && index < std::ssize(args) ? args.begin() + index : nullptr;
}

}  // namespace

TextArg::TextArg(float value) : text(FormatNumber(value)) {}

TextArg::TextArg(double value) : text(FormatNumber(value)) {}

TextArg::TextArg(const BigNumber& value) : text(value.ToString()) {}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArg> args) {
  std::string filled;
  while (!pattern.empty()) {
    if (const TextArg* argument = Argument(pattern, args)) {
      // The argument goes straight to the output and is not scanned again, so braces inside it
      // stay as they are.
      filled += argument->text;
      pattern.remove_prefix(pattern.find('}') + 1);
    } else {
      filled += pattern.front();
      // A doubled brace is written once and skipped twice: "{{0}}" becomes "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return filled;
}

std::string Localize(std::string_view key) {
  if (std::optional<std::string> text = ConfigFileMgr::GetContentByKey(key)) return std::move(*text);
  // The insertion succeeds only for a key not seen before in this run, which keeps a label
  // refreshed often from flooding the log.
  if (RunState<MissingTexts>().keys.emplace(key).second) LogError("missing text \"{}\"", key);
  return {};
}

}  // namespace lw
