/*
 * Moves a test engine on by whole frames and plays taps and drags as input between them; Wait, Tap
 * and Drag all pass time through Step.
 */
#include "support/test_engine.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace lw::test {

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Clock().Advance(kFrame);
    Frame(kFrame);
  }
}

// Rounds, because 0.4F / kFrame need not come out as exactly 24.
void TestEngine::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

void TestEngine::Tap(Vec2 point) {
  input().Press(point);
  input().Release(point);
  Step(2);
}

void TestEngine::Tap(const Object& object) { Tap(ScreenRectOf(object).Center()); }

void TestEngine::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 6;
  input().Press(from);
  Step();
  for (int i = 1; i <= kMoves; ++i) {
    input().Move(Lerp(from, to, static_cast<float>(i) / kMoves));
    Step();
  }
  input().Release(to);
  Step();
}

}  // namespace lw::test
