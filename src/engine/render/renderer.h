// Shows draw lists: in a window, letterboxed, or in a PNG file without any display.
//
//   list.Clear(renderer.Density());  engine.Draw(list);  renderer.Present(list);
//   list.Clear();                    engine.Draw(list);  SaveScreenshot(list, "shot.png");
#pragma once

#include <filesystem>
#include <memory>

#include "engine/math.h"

struct SDL_Window;

namespace lw {

class DrawList;

class Renderer {
 public:
  // The window must outlive the renderer. Throws std::runtime_error when nothing can draw into it.
  explicit Renderer(SDL_Window* window);
  ~Renderer();

  // Pixels to a canvas unit at the window's present size.
  float Density() const;
  void Present(const DrawList& list);

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

// Where the canvas lies in an output of this size: as large as fits, centred, on whole pixels.
Rect Letterbox(Vec2 outputSize);

// Writes 720 x 1280 pixels. Throws std::runtime_error, naming the file, when it cannot be written.
void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

}  // namespace lw
