// A running engine with an empty stage, for tests of components.
#pragma once

#include "engine/engine.h"
#include "support/test_platform.h"

namespace lw::test {

class TestEngine : public TestPlatform, public Engine {
 public:
  static constexpr float kFrame = 1.0F / 60;

  using TestPlatform::TestPlatform;

  Object& AddRoot(std::string name = "root") { return stage().AddRoot(std::move(name)); }

  // The wall clock moves along with the frames.
  void Step(int frames = 1);
  void Wait(float seconds);

  // In screen points, through real hit-testing.
  void Tap(Vec2 point);
  void Tap(const Object& object);
  void Drag(Vec2 from, Vec2 to);
};

}  // namespace lw::test
