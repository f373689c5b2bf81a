/*
 * Builds a survivor from the ground up: a box for taps, a drawn skeleton under an "art" child, an
 * animator that chooses its clip, and the level-up arrow. AddQueueSign later hangs a button on the
 * same "art" child, so it needs a model that BuildSurvivor has made. The body is measured in world
 * units and everything under "art" in canvas units, a hundred to one.
 */
#include "scenes/shelter/survivor.h"

#include "engine/anim/animator.h"
#include "engine/render/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/shelter/world_layout.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_motion.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;
using namespace theme;
using enum RoleAnimation::Code;

constexpr float kFigureScale = 1.25F;
constexpr Vec2 kBodyBox{0.56F, 1.2F};
// A change of animation waits for the state before it to play through. A looping clip can be left anywhere,
// so its state lasts no longer than the fade into it.
constexpr float kLoopStateLength = 0.12F;

// One row of the table below: the animator's state, the skeleton's clip it plays, and the
// parameter value that leads to it.
struct LoopingState {
  std::string_view name;
  std::string_view clip;
  int code;
};

constexpr LoopingState kLoopingStates[] = {
    {RoleAnimation::kRestingState, "idle", ANIM_IDLEA},
    {"Idle B", "look", ANIM_IDLEB},
    {"Idle C", "stretch", ANIM_IDLEC},
    {"Walk", "walk", ANIM_WALK},
    {"Run", "run", ANIM_RUN},
    {"Hammer", "hammer", ANIM_WORKER_HAMMER},
    {"Tinker", "tinker", ANIM_WORKER_HAMMER2},
    {"Victory", "cheer", ANIM_VICTORY},
};

void AddAnimator(Skeleton& figure) {
  auto& animator = figure.object().Add<Animator>(figure);
  // Adds a state together with the transition that leads to it when str_anim holds its code, so
  // setting that one number is enough to change the animation.
  const auto add = [&animator](const AnimatorState& state, int code) {
    animator.AddState(state).AddTransition(
        {.to = state.name, .parameter = std::string(RoleAnimation::str_anim), .value = code});
  };
  for (const LoopingState& state : kLoopingStates) {
    // The pose ignores the state's progress and just names the clip, so the short state length
    // does not cut the clip down. The figure is held by reference and must live as long as the
    // animator.
    const auto play = [&figure, clip = state.clip](float /*progress*/) { figure.Play(clip); };
    add({.name = std::string(state.name), .length = kLoopStateLength, .pose = play}, state.code);
  }
  // The jump is no looping pose like those above: it gives its clip to the state and sets no short
  // length, so a change away from it waits for the jump to play through.
  add({.name = std::string(RoleAnimation::kJumpState), .clip = "jump", .repeat = Repeat::Loop}, ANIM_JUMP);
}

}  // namespace

void BuildSurvivor(Object& model, const std::string& figure) {
  model.layer = WholeDefine::LAYER_ROLE;
  model.Sized(kBodyBox.x, kBodyBox.y).Pivoted(anchor::kBottom).SetRotation(kFacingCamera);
  // The pivot is at the feet, so the box is raised by half its height, 0.6, to cover the body from
  // 0 to 1.2.
  model.Add<BoxCollider>(Vec3(kBodyBox, 0.2F), Vec3(0, kBodyBox.y / 2, 0));
  model.Add<Canvas>(kSurvivors);
  model.Add<Cull>(0.6F);

  Object& art = AddArt(model);
  auto& skeleton = art.AddChild("figure").Add<Skeleton>(figure, "idle");
  skeleton.object().SetScale(kFigureScale);
  AddAnimator(skeleton);
  model.Add<RoleMotion>(skeleton);

  // With its middle at 142 and a height of 44, the arrow starts at 120, just where the body's box
  // of 1.2 ends.
  Object& arrow = Picture(art, "img_arrow", "shelter/world/level_up", At(0, 142, 44, 44)).object();
  arrow.Add<IdleMotion>(IdleMotion::Kind::Bob, 5, 0.8F);
  // A tap on the arrow is meant for its survivor, not for the room behind it.
  arrow.layer = WholeDefine::LAYER_ROLE;
  // Under "art" lengths are scaled by 1 / kZoom, so the body's width is multiplied back: 0.56 *
  // 100 = 56. That is wider than the picture, and deeper than the body's own box.
  arrow.Add<BoxCollider>(Vec3(kBodyBox.x * kZoom));
  model.Add<RoleArrowController>().img_arrow = arrow;
}

Object& AddQueueSign(Object& model, int waiting) {
  Object& sign = Tag(*model.Find("art"), "queueSign", Tint::Amber, At(36, 168, 160, 54));
  // A canvas of its own lifts the sign to the order of the markers, above the cabin doors, which
  // cover the survivor itself.
  sign.Add<Canvas>(kMarkers);
  sign.Add<IdleMotion>(IdleMotion::Kind::Bob, 4, 1.1F);
  sign.layer = WholeDefine::LAYER_ROLE;
  sign.Add<BoxCollider>(Vec3(sign.size(), kBodyBox.x * kZoom));
  // The sign stands 36 to the right of the survivor, and the pointer 36 to the left within it, so
  // the pointer ends up right above the head.
  Picture(sign, "pointer", "Icon/icon_arrow_down", At(-36, -34, 26, 26));
  Label(sign, "label", Outlined(), Inset(kOnFace)).SetText(ApplicationLanguage::Text_Btn_Assign());
  // A single survivor gets no number; with three waiting the badge reads 3.
  if (waiting > 1) {
    Object& count = Panel(sign, "count", "shelter/world/number", TopRight(-22, -20, 52, 36)).object();
    Label(count, "t_count", Ink(kSmallSize), Inset({6, 0, 6, 0})).SetText(std::to_string(waiting));
  }
  return sign;
}

}  // namespace lw::shelter
