#include "app/window_loop.h"

#include "app/application.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace lw {
namespace {

// A signal does not wake the event queue, so a minimised game looks up this often.
constexpr std::chrono::milliseconds kPausedPatience{250};

class WindowLoop {
 public:
  explicit WindowLoop(Application& application) : application_(application) {}

  void Run() {
    window_.Show();
    application_.Start();
    while (!closed_ && !QuitSignalled()) {
      if (application_.Paused()) {
        HandleEvents(kPausedPatience);
        pacer_ = {};
      } else {
        Frame();
      }
    }
  }

 private:
  void Frame() {
    const double seconds = pacer_.AwaitFrame(TargetFrameRate());
    HandleEvents({});
    if (application_.Paused()) return;
    application_.Frame(seconds);
    window_.KeepScreenAwake(Device().neverSleep);
    list_.Clear(renderer_.Density());
    application_.Draw(list_);
    renderer_.Present(list_);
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
  Window window_{"Lodeworks"};
  Renderer renderer_{window_.Native()};
  DrawList list_;
  FramePacer pacer_;
  bool closed_ = false;
};

}  // namespace

void RunInWindow(Application& application) { WindowLoop(application).Run(); }

}  // namespace lw
