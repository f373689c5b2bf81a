// The level button and the manager's place, which every station has.
#include "engine/anim/skeleton.h"
#include "scenes/mine/mine_effects.h"
#include "scenes/mine/mine_parts.h"
#include "views/mine/manager_view.h"
#include "views/mine/station_view.h"

namespace lw::mine {
namespace {

using namespace kit;
using namespace theme;

// The view puts the countdown at a fixed height above the avatar's origin, which must clear the head.
constexpr float kOriginAboveFeet = 42;
// Heights 49 to 99 above the avatar's origin. The manager's tap area ends at 50, so the controls
// sit right on top of it.
constexpr Place kAboveHead = At(0, 74, 48, 50);

// The skill button and the ad button occupy the same place, so the ad covers the skill while both
// are active. The countdown starts out at the avatar's origin, and the view moves it.
void AddSkillControls(Object& avatar, ManagerView& view) {
  Button& skill =
      BlankButton(avatar, "buffBtn", Tint::Amber, kAboveHead).Calls(view, &ManagerView::BuffClick);
  skill.object().Add<IdleMotion>(IdleMotion::Kind::Throb, 0.04F, 1.4F);
  view.buffBtn = skill.object();
  view.buffImg = Picture(skill.object(), "buffImg", {}, Inset({5, 3, 5, 9}));

  Button& ad = BlankButton(avatar, "adBtn", Tint::Purple, kAboveHead).Calls(view, &ManagerView::ADClick);
  Picture(ad.object(), "icon", "Icon/icon_video", Inset({6, 4, 6, 10}));
  view.adBtn = ad.object();
  view.coolText = Label(avatar, "coolText", Outlined(19), Sized(72, 28));
}

}  // namespace

// The caller names the level text, because the stations call it differently: "lvText" in a shaft,
// "levelText" in the warehouse. The arrow is handed straight to the station, and the other parts
// are returned.
LevelButtonParts AddLevelButton(Object& parent, StationView& station, std::string levelName, Vec2 middle) {
  Object& button = BlankButton(parent, "upgradeBtn", Tint::Blue, Around(middle.x, middle.y, 92, 76))
                       .Calls(station, &StationView::UpgradeClick)
                       .object();
  Caption(button, "StationLevel", Outlined(18), Top(0, 7, 76, 24));
  Text& level = Label(button, std::move(levelName), Outlined(27), Bottom(0, 12, 78, 36));
  station.arrow = Picture(button, "arrow", "Icon/icon_upgrade", TopRight(-12, -20, 38, 38));
  station.arrow->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 3.0F, 0.8F);
  return {button, level};
}

Object& AddManager(Object& parent, StationView& station, Vec2 feet, Gaze gaze) {
  // Depth grows downward, so subtracting lifts the origin above the feet: feet at 151 in a shaft
  // put it at 109.
  Object& avatar = Box(parent, "manager", Around(feet.x, feet.y - kOriginAboveFeet));
  auto& view = avatar.Add<ManagerView>();
  station.manager = view;

  Image& glow = Picture(avatar, "effect", "fx/glow", Sized(150, 150));
  glow.color = kGold;
  glow.object().Add<IdleMotion>(IdleMotion::Kind::Throb, 0.1F, 1.0F);
  Box(glow.object(), "sparks", At(0, -20, 0, 0)).Add<Particles>(SkillSparks());
  // The sparks are a child of the glow and play on being enabled, so switching this one object on
  // or off controls both.
  view.effect = glow.object();

  Object& button = TapArea(avatar, "managerBtn", Sized(72, 92)).Calls(view, &ManagerView::Click).object();
  // With the pivot at its lower edge, the button is lowered by the same 42 units and so stands on
  // the feet again.
  button.Pivoted(anchor::kBottom).At(0, -kOriginAboveFeet);
  view.idleImage = Picture(button, "idleImage", "mine/vacancy", Bottom(0, 0, 64, 96));
  // The tag hangs on the vacancy picture, so it disappears together with it once a manager is
  // shown instead.
  Object& tag = Plate(view.idleImage->object(), "tag", Tint::Green, Bottom(0, 8, 64, 28)).object();
  Caption(tag, "HireHere", Outlined(17), Inset({4, 0, 4, 2}));
  view.skeleton = Box(button, "skeleton", Bottom(0, 0, 0, 0)).Add<Skeleton>();
  // The figure faces left by itself, and a negative width mirrors it. Its box has no size and
  // stands at the feet, so the mirroring doesn't shift it sideways.
  if (gaze == Gaze::Right) view.skeleton->object().SetScale({-1, 1, 1});

  // Comes after the button, so that the controls are drawn over the manager's head.
  AddSkillControls(avatar, view);
  return button;
}

}  // namespace lw::mine
