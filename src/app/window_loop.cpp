/*
 * Drives an application from a window's events and a paced clock. Run shows the window, gives the
 * launch a few undrawn frames and then repeats: events first, then one step of the game, then
 * drawing and presenting its list. While the application is paused, the loop only handles events.
 * Closing the window sets a flag that ends the loop at its next check.
 */
#include "app/window_loop.h"

#include "app/application.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/log.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/resources.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace lw {
namespace {

constexpr std::string_view kIcon = "pictures/app_icon.png";
constexpr int kUnseenLaunchFrames = 6;
// A signal does not wake the event queue, so a minimised game looks up this often.
constexpr std::chrono::milliseconds kPausedPatience{250};

class WindowLoop {
 public:
  explicit WindowLoop(Application& application) : application_(application) {}

  void Run() {
    window_.SetIcon(Assets().Path(kIcon));
    window_.Show();
    Launch();
    while (!closed_ && !QuitSignalled()) {
      if (application_.Paused()) {
        HandleEvents(kPausedPatience);
        // A fresh pacer, so that the first frame after a pause is not measured against the last
        // one before it.
        pacer_ = {};
      } else {
        Frame();
      }
    }
  }

 private:
  // A launch that waits for nothing is over in a few frames. Drawing those would only flash, and delay the
  // game.
  void Launch() {
    application_.Start();
    // After six frames the main loop takes over, whether or not a scene is up.
    for (int frame = 0; frame < kUnseenLaunchFrames && !application_.SceneIsUp(); ++frame) {
      application_.Frame(1.0 / TargetFrameRate());
    }
  }

  void Frame() {
    const double seconds = pacer_.AwaitFrame(TargetFrameRate());
    HandleEvents({});
    // The events just handled may have paused the game.
    if (application_.Paused()) return;
    application_.Frame(seconds);
    window_.KeepScreenAwake(Device().neverSleep);
    list_.Clear(renderer_.Density());
    application_.Draw(list_);
    renderer_.Present(list_);
    if (application_.SceneIsUp() && !std::exchange(shown_, true)) LogDebug("The first scene is on screen");
  }

  void HandleEvents(std::chrono::milliseconds patience) {
    for (auto event = window_.Poll(patience); event; event = window_.Poll()) Handle(*event);
  }

  void Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    Input& input = application_.engine().input();
    switch (event.kind) {
      case Press: return input.Press(event.point, event.pointer);
      case Move: return input.Move(event.point, event.pointer);
      case Release: return input.Release(event.point, event.pointer);
      case Wheel: return input.Wheel(event.point, event.notches);
      case Minimised: return application_.Pause();
      case Restored: return application_.Resume();
      case Closed: closed_ = true;
    }
  }

  Application& application_;
  // The renderer is built from the window's handle, so the window must stay declared before it; it
  // is then also destroyed after it.
  Window window_{"Lodeworks"};
  Renderer renderer_{window_.Native()};
  DrawList list_;
  FramePacer pacer_;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace

void RunInWindow(Application& application) { WindowLoop(application).Run(); }

}  // namespace lw
