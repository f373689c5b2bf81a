// The dimming layer with the pointing hand, and the foreman's text box.
#include "scenes/kit/kit.h"
#include "scenes/main/main_scene.h"
#include "views/tutorial/guide_controller.h"
#include "views/tutorial/guide_dialogue.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

// The keys made from this run from "Guide0" to "Guide10", so the localised texts must cover that
// range.
constexpr int kDialogues = 11;

Object& Veil(Object& root, std::string name, int order, float alpha) {
  Object& veil = Layer(root, std::move(name), order).SetActive(false);
  // The given alpha replaces the one in `kDim`. Catching taps keeps the player from using what
  // lies beneath while the veil is active.
  veil.Add<Image>(kDim.WithAlpha(alpha)).catchesTaps = true;
  return veil;
}

Guide& AddHand(MainScene& main) {
  Object& veil = Veil(main.root, "guide", order::kTutorialDim, 0.5F);
  Object& hand = veil.AddChild("target");
  // Its own canvas lifts the hand to order 12, above a highlighted target at 11, which in turn
  // lies above the veil at 10.
  hand.Add<Canvas>(order::kTutorialHand);
  // The negative inset lets the ring stand 14 outside the target's box on each side.
  Panel(hand, "ring", "ui/ring", Inset(-14)).object().Add<IdleMotion>(IdleMotion::Kind::Throb, 0.04F, 0.9F);
  Picture(hand, "hand", "textures/hand", Bottom(0, -104, 90, 110))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Bob, 10.0F, 0.9F);

  auto& guide = veil.Add<Guide>();
  // Copies the targets as they are now. One that is set later would be missing from the guide, so
  // the HUD and the mine must be built first.
  static_cast<GuideTargets&>(guide) = main.guideTargets;
  guide.target = hand;
  guide.liftedOrder = order::kTutorialTarget;
  return guide;
}

GuideDialogue& AddDialogueBox(MainScene& main) {
  Object& veil = Veil(main.root, "guideDialog", order::kTutorialHand, 0.25F);
  auto& dialogue = veil.Add<GuideDialogue>();
  for (int i = 0; i < kDialogues; ++i) dialogue.keys.push_back("Guide" + std::to_string(i));

  Picture(veil, "foreman", "textures/guide", BottomRight(24, 330, 216, 252))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Bob, 3.0F, 2.4F);
  // Ends 6 above the bottom bar, so the box does not cover the menu buttons.
  Object& box = Panel(veil, "box", kFrame, Bottom(0, kBottomBarHeight + 6, 696, 226)).object();
  Object& plate = Panel(box, "name", "ui/button_amber", TopLeft(34, -30, 260, 62)).object();
  Caption(plate, "GuideName", Outlined(), Inset(kOnFace));
  dialogue.content = Label(box, "content", Wrapped(Ink(27, Align::Left)), Inset({40, 36, 40, 54}));
  Caption(box, "GuideContinue", Ink(kSmallSize, Align::Right, kFadedInk), BottomRight(42, 26, 300, 30))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Drift, 4.0F, 1.2F);
  return dialogue;
}

}  // namespace

void AddTutorial(MainScene& main) {
  auto& controller = main.root.Add<GuideController>();
  // Both veils start inactive, and the controller gets the handles through which it can reach
  // them.
  controller.guide = AddHand(main);
  controller.guideDialog = AddDialogueBox(main);
}

}  // namespace lw
