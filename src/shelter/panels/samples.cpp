/*
 * Fills the sample cells with their row number and a colour, and runs the check of the merge
 * effect's pictures. For the check, a button is built in code; each tap takes an effect from the
 * pool, swaps its picture and gives it back a second later.
 */
#include "shelter/panels/samples.h"

#include <algorithm>

#include "engine/anim/particles.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "shelter/framework/pool_manager.h"

namespace lw::shelter {
namespace {

constexpr float kRowsRoundTheWheel = 10;
constexpr float kEffectSeconds = 1;

std::string CellName(const std::any& row) { return "Cell " + std::to_string(std::any_cast<int>(row)); }

// Each sixth of the wheel moves one channel while the other two stand still. A share of 0.25 gives
// 1.5 sixths: sector 1, t = 0.5, colour {0.5, 1, 0}.
Color Hue(float share) {
  const float sixths = 6 * std::clamp(share, 0.0F, 1.0F);
  const int sector = static_cast<int>(sixths);
  const float t = sixths - static_cast<float>(sector);
  const std::array<Color, 6> wheel{
      {{1, t, 0}, {1 - t, 1, 0}, {0, 1, t}, {0, 1 - t, 1}, {t, 0, 1}, {1, 0, 1 - t}}};
  // A share of 1 gives sector 6, which the remainder turns back into sector 0, red.
  return wheel[sector % 6];
}

// Direct children first, then each child's subtree in order.
Object* FindDescendant(const Object& root, std::string_view name) {
  Object* found = root.Find(name);
  for (int i = 0; !found && i < root.ChildCount(); ++i) found = FindDescendant(root.Child(i), name);
  return found;
}

}  // namespace

void ScrollIndexCallback3::PrivateDataCallBack(const std::any& row) {
  if (text) text->SetText(CellName(row));
}

void ScrollIndexCallback1::OnCreate() {
  BaseScrollCell::OnCreate();
  element = object().Get<LayoutItem>();
  button = object().Get<Button>();
  // The button is optional, so a cell without one works too.
  if (button) button->Calls(*this, [] {});
}

void ScrollIndexCallback1::PrivateDataCallBack(const std::any& row) {
  ScrollIndexCallback3::PrivateDataCallBack(row);
  // Row 5 is half way round. Row 10 is red again like row 0, and later rows stay red because Hue
  // clamps the share.
  if (image) image->color = Hue(static_cast<float>(std::any_cast<int>(row)) / kRowsRoundTheWheel);
  object().SetName(CellName(row));
}

void TestEffectsChangeImg::OnFirstUpdate() {
  Object& button = canvasTrans->AddChild("changeImage");
  button.Anchored(anchor::kTopLeft).Pivoted(anchor::kTopLeft).Sized(80, 20).At(20, -140);
  button.Add<Image>(Color::Hex(0x333333)).catchesTaps = true;
  button.Add<Button>().Calls(*this, &TestEffectsChangeImg::ChangeImage);
  button.AddChild("label").Fill().Add<Text>("测试换图", TextStyle{.size = 16});
}

void TestEffectsChangeImg::ChangeImage() {
  LogDebug("OK endTrans:");
  // Flips between 1 and 0; from the initial 0 the first tap shows test1, the second test2.
  testCount = 1 - testCount;
  effects = PoolExtension::GetPool(PoolId::Particle_Merge, true);
  if (!effects) return;
  effects->SetParent(*canvasTrans);
  // Only particles below the child of this name get the picture; an effect without such a child
  // plays unchanged.
  if (const Object* action = FindDescendant(*effects, "dongzuo")) {
    for (Particles* particles : action->GetAllInChildren<Particles>()) {
      particles->material().SetTexture(Material::kMainTexture, testCount == 1 ? test1 : test2);
    }
  }
  // The handle is copied because the next tap puts another effect in the member; each timer must
  // return its own. It is tested again in case the object is gone by then.
  After(kEffectSeconds, [effect = effects] {
    if (effect) PoolExtension::SetPool(PoolId::Particle_Merge, *effect);
  });
}

}  // namespace lw::shelter
