// The game's window: portrait, resizable and sharp on dense screens. It reports what the player does to it,
// in screen points of the canvas.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"

struct SDL_Window;
union SDL_Event;

namespace lw {

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Minimised, Restored, Closed };

  Kind kind;
  Vec2 point{};
  int pointer = 0;    // the mouse or the first finger is 0
  float notches = 0;  // of the wheel; positive away from the player
};

class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  [[nodiscard]] SDL_Window* Native() const { return window_.get(); }
  // A picture that cannot be read leaves the desktop's default.
  void SetIcon(const std::filesystem::path& png);
  // It is hidden until then: attaching a renderer may make it anew, which would flicker.
  void Show();

  // The next event, waiting for one no longer than `patience`.
  [[nodiscard]] std::optional<WindowEvent> Poll(std::chrono::milliseconds patience = {});
  void KeepScreenAwake(bool awake);

 private:
  struct Video {
    Video();
    ~Video();
  };

  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> TranslateFinger(const SDL_Event& event);
  [[nodiscard]] Vec2 Size() const;
  [[nodiscard]] Vec2 ToCanvas(Vec2 windowPoint) const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::array<std::optional<std::int64_t>, 2> fingers_;  // the system's id for each pointer that is down
};

}  // namespace lw
