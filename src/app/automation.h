// Plays an application in virtual time, as a player's eyes and finger would. Scripts and tests share it.
// Points are screen points. What cannot be done throws std::runtime_error.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/ui/inspection.h"

namespace lw {

class Automation {
 public:
  explicit Automation(Application& application) : application_(application) {}

  // Runs until the scene that the player sees has had a frame, and fails when none comes.
  void Start();
  // One frame at the target rate; during a pause only the wall clock moves. Returns its length in seconds.
  double Step();
  void Wait(double seconds);
  void Pause();
  void Resume();

  [[nodiscard]] std::vector<ScreenItem> Screen() const;
  void Tap(Vec2 point);
  // The first item in drawing order that takes a tap and whose path ends with these whole names; failing
  // that, the first such label or picture on a widget that does.
  void Tap(std::string_view pathEnd);
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 point, float notches);
  void Shot(const std::filesystem::path& file);

 private:
  void RequireRunning() const;
  Input& ReadyInput();
  void DeliverInput();

  Application& application_;
};

}  // namespace lw
