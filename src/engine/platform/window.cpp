/*
 * Opens an SDL window fitted to the screen and turns SDL's events into the few kinds the game
 * handles. The video subsystem must be running before a Window is made, and the window stays
 * hidden until `Show`. `Poll` draws events from SDL until `Translate` accepts one. Positions from
 * mouse and touch alike pass through `ToCanvas`, so callers see canvas coordinates whatever the
 * window's size.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace lw {
namespace {

using Kind = WindowEvent::Kind;

// Leaves room for the title bar, which the usable bounds of a screen do not count.
constexpr float kShareOfScreen = 0.9F;
constexpr glm::ivec2 kSmallestSize{180, 320};

// The smaller ratio wins, so the whole canvas fits with its shape kept. A screen two canvases wide
// and one high gives ratios of 1.8 and 0.9, and so a window at 0.9 of the canvas size. If the
// bounds are unknown, half the canvas size is used.
glm::ivec2 SizeThatFits() {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kScreenSize / 2.0F;
  const Vec2 room = Vec2(screen.w, screen.h) * kShareOfScreen / kScreenSize;
  return glm::round(kScreenSize * std::min(room.x, room.y));
}

// Without a display SDL falls back, without a word, to a driver that shows nothing.
bool DriverShowsAnything() {
  // SDL gives null before video is initialised, which a string_view cannot take, so this may be
  // called only after a successful start.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

std::optional<WindowEvent> TranslateState(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising a visible window also arrives here, so Restored can come without a Minimised
    // before it.
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent{Kind::Restored};
    default: return std::nullopt;
  }
}

}  // namespace

Window::Video::Video() {
  // Hints are set before the subsystem starts, because SDL reads several of them only then. This
  // one leaves SIGINT and SIGTERM to the handlers of the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise a touch would arrive a second time as a mouse event and press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An idle game stays open for hours beside other work, and must not take over the desktop.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Probing for a Wayland that is not there writes to the terminal.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (DriverShowsAnything()) return;
    // A constructor that throws gets no destructor call, so the subsystem is stopped by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw std::runtime_error("there is no display to open a window on; --script runs the game without one");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title) : window_(nullptr, SDL_DestroyWindow) {
  const glm::ivec2 size = SizeThatFits();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(const std::filesystem::path& png) {
  std::optional<Bitmap> icon = LoadPng(png);
  if (!icon) return LogError("cannot read the icon {}", png.string());
  // The surface borrows the bitmap's pixels. Being declared after `icon`, it is freed before them.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * static_cast<int>(sizeof(Pixel)),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(Native(), surface.get());
}

void Window::Show() {
  SDL_SetWindowMinimumSize(Native(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(Native());
}

// Only the first wait lasts up to `patience`; after an ignored event the queue is drained without
// waiting. With 16 ms given and an ignored key press at 5 ms, the call returns empty at about 5 ms
// unless another event is queued.
std::optional<WindowEvent> Window::Poll(std::chrono::milliseconds patience) {
  for (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); patience = {}) {
    if (const auto translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

void Window::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                         ToCanvas({event.button.x, event.button.y})};
    case SDL_MOUSEMOTION:
      // The state lists the buttons held during the motion, so only drags with the left button are
      // reported, not hovering.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return WindowEvent{Kind::Move, ToCanvas({event.motion.x, event.motion.y})};
    case SDL_MOUSEWHEEL:
      return WindowEvent{.kind = Kind::Wheel,
                         .point = ToCanvas({event.wheel.mouseX, event.wheel.mouseY}),
                         .notches = event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event);
    case SDL_WINDOWEVENT: return TranslateState(event.window);
    case SDL_QUIT: return WindowEvent{Kind::Closed};
    default: return std::nullopt;
  }
}

// Each finger keeps one slot from press to release, and the slot's index is what the event
// reports. If fingers 7 and 9 hold slots 0 and 1 and 7 lifts, the next press takes slot 0 while 9
// stays at 1.
std::optional<WindowEvent> Window::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  const bool down = event.type == SDL_FINGERDOWN;
  // Without multi-touch a press may use only the first slot, so a second finger is ignored, as are
  // its later moves. Moves and releases search all slots, so a finger already held is still
  // released if the setting changes meanwhile.
  const auto end = Device().multiTouch || !down ? fingers_.end() : fingers_.begin() + 1;
  const auto slot = down ? std::find(fingers_.begin(), end, std::nullopt)
                         : std::find(fingers_.begin(), end, finger.fingerId);
  if (slot == end) return std::nullopt;

  const Kind kind = down ? Kind::Press : event.type == SDL_FINGERUP ? Kind::Release : Kind::Move;
  *slot = kind == Kind::Release ? std::nullopt : std::optional(finger.fingerId);
  // SDL gives finger positions as fractions of the window, unlike the mouse, so they are scaled
  // first.
  return WindowEvent{kind, ToCanvas(Vec2(finger.x, finger.y) * Size()),
                     static_cast<int>(slot - fingers_.begin())};
}

// These are the window units that mouse events use, which on a high-density screen differ from
// pixels.
Vec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(Native(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
  const Rect canvas = Letterbox(Size());
  const Vec2 fraction = (windowPoint - canvas.min) / canvas.Size();
  // The window counts y downwards and the canvas upwards, so a fraction of 0 becomes the full
  // height. Points outside the letterboxed area are not clamped and give coordinates beyond the
  // canvas.
  return Vec2(fraction.x, 1 - fraction.y) * kScreenSize;
}

}  // namespace lw
