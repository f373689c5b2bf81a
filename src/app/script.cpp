/*
 * Runs a script line by line and answers each command with one line of JSON. A fresh Commands
 * object reads the line, acts through Automation, the preferences or the application, and adds its
 * results to the answer. An exception becomes an error answer and the script goes on, unless the
 * application is broken. Points are flipped and lengths rounded here, at the border between script
 * and engine.
 */
#include "app/script.h"

#include <fmt/format.h>

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/automation.h"
#include "app/script_line.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_signals.h"

namespace lw {
namespace {

using Json = nlohmann::ordered_json;

// Scripts count y from the top and the engine from the bottom; this converts either way.
Vec2 Flipped(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

Vec2 ReadPoint(ScriptLine& line) {
  // X is read in a statement of its own: arguments may be evaluated in any order, so Y could
  // otherwise be taken first.
  const double x = line.Number("X");
  return Flipped(Vec2(x, line.Number("Y")));
}

// Adding zero turns -0 into 0.
double Tidy(float length) { return std::round(length * 100.0) / 100 + 0.0; }

Json ToJson(int value) { return value; }
// By way of its shortest text, so that 0.1 does not come back as 0.10000000149.
Json ToJson(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }
Json ToJson(const std::string& value) { return value; }

Json ToJson(const ScreenItem& item) {
  // The upper left corner as scripts see it. The engine's top edge is max.y: on a screen 1000
  // high, 900 becomes y = 100.
  const Vec2 corner = Flipped({item.rect.min.x, item.rect.max.y});
  const Vec2 size = item.rect.Size();
  Json json{{"path", item.path}, {"rect", {Tidy(corner.x), Tidy(corner.y), Tidy(size.x), Tidy(size.y)}}};
  if (!item.text.empty()) json["text"] = item.text;
  if (item.tap) json["tap"] = {Tidy(item.tap->x), Tidy(Flipped(*item.tap).y)};
  return json;
}

// Each command reads its whole line before it acts, so a malformed one changes nothing.
class Commands {
 public:
  // The line is copied, as reading uses it up, but the answer belongs to the caller and must
  // outlive this object.
  Commands(Application& application, ScriptLine line, Json& answer)
      : application_(application), player_(application), line_(line), answer_(answer) {}

  void Run() {
    static constexpr std::pair<std::string_view, void (Commands::*)()> kCommands[] = {
        {"set", &Commands::Set},       {"get", &Commands::Get},   {"start", &Commands::Start},
        {"wait", &Commands::Wait},     {"ui", &Commands::Ui},     {"tap", &Commands::Tap},
        {"drag", &Commands::Drag},     {"shot", &Commands::Shot}, {"pause", &Commands::Pause},
        {"resume", &Commands::Resume}, {"quit", &Commands::Quit}, {"clock", &Commands::MoveClock}};
    const std::string_view word = line_.Word("the command");
    for (const auto& [name, command] : kCommands) {
      if (name == word) return (this->*command)();
    }
    throw std::runtime_error(fmt::format("unknown command \"{}\"", word));
  }

 private:
  // Reads nothing itself: the argument is already read when this checks that the line ends there.
  // So "wait 5 x" fails before any time passes.
  template <class T>
  T Last(T argument) {
    line_.ExpectEnd();
    return argument;
  }

  void Set() {
    const std::string_view key = line_.Word("KEY");
    const std::string_view type = line_.Word("the type");
    if (type == "int") return Prefs().SetInt(key, Last(line_.Int("VALUE")));
    if (type == "float") return Prefs().SetFloat(key, static_cast<float>(Last(line_.Number("VALUE"))));
    // Takes the whole rest of the line, so there is no end to check for.
    if (type == "string") return Prefs().SetString(key, line_.Rest());
    throw std::runtime_error(fmt::format("the type must be int, float or string, not \"{}\"", type));
  }

  void Get() {
    const auto& values = Prefs().All();
    const auto entry = values.find(Last(line_.Word("KEY")));
    // A key that is not there gives null and not an error.
    answer_["value"] =
        entry == values.end() ? Json() : std::visit([](const auto& v) { return ToJson(v); }, entry->second);
  }

  void Start() {
    line_.ExpectEnd();
    player_.Start();
  }

  void Wait() {
    const double seconds = Last(line_.Number("SECONDS"));
    // During a pause a negative wait would turn the clock back.
    if (seconds < 0) throw std::runtime_error("SECONDS must not be negative");
    player_.Wait(seconds);
  }

  void Ui() {
    line_.ExpectEnd();
    Json items = Json::array();
    for (const ScreenItem& item : player_.Screen()) items.push_back(ToJson(item));
    answer_["items"] = std::move(items);
  }

  void Tap() {
    // A name that begins with a number is taken for a point.
    line_.NumberComesNext() ? player_.Tap(Last(ReadPoint(line_))) : player_.Tap(line_.Words("NAME"));
  }

  void Drag() {
    const Vec2 from = ReadPoint(line_);
    player_.Drag(from, Last(ReadPoint(line_)));
  }

  void Shot() { player_.Shot(line_.Words("FILE")); }

  void Pause() {
    line_.ExpectEnd();
    player_.Pause();
    // The pause stands even when this reports that saving failed.
    RequireSaved();
  }

  void Resume() {
    line_.ExpectEnd();
    player_.Resume();
  }

  void Quit() {
    line_.ExpectEnd();
    // Goes to the application directly, as Automation would refuse it before the start. The script
    // ends here even if the save failed, since the game then counts as quit.
    application_.Quit();
    RequireSaved();
  }

  // Moves the clock without running frames, and unlike "wait" takes a negative number.
  void MoveClock() { Clock().Advance(Last(line_.Number("SECONDS"))); }

  static void RequireSaved() {
    if (Prefs().Failing()) throw std::runtime_error("the progress could not be saved");
  }

  Application& application_;
  // Holds nothing but a reference to the application, so a new one for each line loses no state.
  Automation player_;
  ScriptLine line_;
  Json& answer_;
};

void Send(std::ostream& answers, const Json& answer) {
  // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
  // The flush lets a program that waits for this answer send its next command.
  answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

bool RunScript(Application& application, std::istream& commands, std::ostream& answers) {
  bool allOk = true;
  // The quit checks come before getline, so that no further line is waited for after a quit.
  for (std::string text; !application.HasQuit() && !QuitSignalled() && std::getline(commands, text);) {
    // Scripts with Windows line ends leave this behind.
    if (text.ends_with('\r')) text.pop_back();
    const ScriptLine line(text);
    if (line.AtEnd()) continue;
    try {
      Json answer{{"ok", true}};
      Commands(application, line, answer).Run();
      Send(answers, answer);
    } catch (const std::exception& error) {
      // A new object, so that nothing a failed command had already put into its answer is sent.
      Send(answers, {{"ok", false}, {"error", error.what()}});
      // Thrown on only after the answer is out; Run in program.cpp then reports it and still quits
      // the application.
      if (application.Broken()) throw;
      // One failed command does not stop the script, but it makes the exit code 1.
      allOk = false;
    }
  }
  return allOk;
}

}  // namespace lw
