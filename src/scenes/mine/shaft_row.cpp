// One shaft: from the left its box, its manager, the miners' walk, the rock face and the level button.
#include "engine/anim/skeleton.h"
#include "scenes/mine/mine_effects.h"
#include "scenes/mine/mine_parts.h"
#include "views/mine/main_view.h"
#include "views/mine/miner_view.h"
#include "views/mine/shaft_item_view.h"

namespace lw::mine {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kTunnel{538, MainView::height};
// Depth of the floor below the tunnel's top edge. Whatever stands in the tunnel is placed from it.
constexpr float kFloor = 151;
// Culling margin for parts that reach out of the row. The floor plate, for one, rises 16 units
// above the tunnel's top.
constexpr float kOverhang = 40;
constexpr int kPropKinds = 5;

void BuildMiner(Object& figure) {
  auto& miner = figure.Add<MinerView>();
  miner.skeleton = figure.AddChild("skeleton").Add<Skeleton>();
  miner.chips = figure.AddChild("chips").At(54, 28).Add<Particles>(RockChips());
}

void AddBox(Object& tunnel, ShaftItemView& view, MineType mine) {
  // It tips over its left foot, toward the car.
  view.box = Box(tunnel, "box", Around(20, kFloor));
  // The heap goes in before the crate, which then hides its lower part: the heap spans heights 31
  // to 73 and the crate reaches up to 44.
  view.boxOre = Picture(*view.box, "boxOre", Art("heap", mine), At(28, 52, 64, 42)).object();
  Picture(*view.box, "crate", "mine/box", At(28, 21, 72, 46));
  // The spill and the amount belong to the tunnel, not to the box, so they stay upright and in
  // place when the box tips. The angle of 160 throws the ore to the left and slightly up.
  view.spill = Box(tunnel, "spill", Around(4, kFloor - 52)).Add<Particles>(FallingOre(mine, 160, 130));
  view.coinValueText = Label(tunnel, "coinValueText", Outlined(22), Around(52, kFloor - 85, 84, 30));
}

// The whole tunnel takes the tap. This patch over the waiting miners is for the tutorial to point at.
void AddMiners(Object& tunnel, ShaftItemView& view) {
  Object& walk = TapArea(tunnel, "minerParent", Around(190, kFloor, 120, 100))
                     .Calls(view, &ShaftItemView::Click)
                     .object();
  // The pivot lies on the patch's lower edge, 36 of its 120 units from the left.
  walk.SetPivot({0.3F, 0});
  view.minerParent = walk;
  view.minerTemplate = BuildMiner;
}

// Dust and stars share one parent, which is all that the view gets, so it can handle the blast as
// a whole. Neither burst plays by itself on being enabled.
void AddBlast(Object& tunnel, ShaftItemView& view) {
  view.effect = tunnel.AddChild("effect");
  view.effect->AddChild("dust").Add<Particles>(BlastDust(kTunnel * 0.8F));
  view.effect->AddChild("stars").Add<Particles>(BlastStars(kTunnel * 0.6F));
}

void BuildShaftRow(Object& row, MineType mine, int position) {
  // Twice the distance from the rows' middle to the right edge of the screen, so a row centred on
  // kRowsX ends exactly at that edge. The tunnel is then aligned to the row's right side.
  row.Sized(2 * (kScreenSize.x - kRowsX), kTunnel.y).Add<Cull>(kOverhang);
  auto& view = row.Add<ShaftItemView>();
  Button& background =
      TapArea(row, "bgImg", Right(0, 0, kTunnel.x, kTunnel.y)).Calls(view, &ShaftItemView::Click);
  view.bgImg = background.face;
  Object& tunnel = background.object();

  // The place alternates between two spots while the picture runs through five kinds, so a pairing
  // returns only after ten rows: positions 0 and 5 share a picture but not a spot.
  const auto propX = static_cast<float>(position % 2 == 0 ? 240 : 308);
  Picture(tunnel, "prop", "mine/prop" + std::to_string(position % kPropKinds),
          Around(propX, kFloor - 31, 60, 64));
  Box(tunnel, "glints", Around(422, 84)).Add<Particles>(Glints({26, 110}, 1.3F));
  Object& plate = Picture(tunnel, "floorPlate", "mine/floor_plate", Around(12, 4, 40, 40)).object();
  view.floor = Label(plate, "floor", Ink(20), Inset(4));

  AddBox(tunnel, view, mine);
  AddMiners(tunnel, view);
  view.managerBtn = AddManager(tunnel, view, {130, kFloor}, Gaze::Right);
  const auto [button, level] = AddLevelButton(tunnel, view, "lvText", {482, 84});
  view.upgradeBtn = button;
  view.lvText = level;
  // Added last, so that the blast covers everything else in the tunnel.
  AddBlast(tunnel, view);
}

}  // namespace

Template ShaftRow(MineType mine) {
  // The counter lives in the closure and rises with each row built. A row's position is therefore
  // its order of building, counted from 0, and a new template starts over.
  return [mine, position = 0](Object& row) mutable { BuildShaftRow(row, mine, position++); };
}

}  // namespace lw::mine
