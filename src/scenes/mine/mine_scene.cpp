/*
 * Builds the scene of one mine: a root with the main view, a scrolled page, and on it the parts
 * from the sky down to the elevator car. The view gets its mine, its row templates and handles to
 * the parts as they are made. The order of the calls is also the order of drawing, so later parts
 * lie over earlier ones.
 */
#include "scenes/mine/mine_scene.h"

#include "scenes/mine/mine_parts.h"
#include "views/mine/adapter_helper.h"
#include "views/mine/main_view.h"

#include "core/numbered.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;
using namespace mine;

void AddNameSign(Object& content, MainView& view) {
  Object& sign = Panel(content, "nameSign", "mine/sign", Around(452, kGround + 52, 320, 48)).object();
  view.mineName = Label(sign, "mineName", Outlined(24), Inset({22, 0, 96, 6}));
  view.prestigeLevel =
      Amount(sign, "prestigeLevel", "Icon/icon_star", Outlined(24), Right(22, 3, 72, 36)).text;
}

void AddBoostBadge(Object& content, MainView& view) {
  view.boostImg = Picture(content, "boostImg", {}, Around(372, 240, 80, 80));
  view.boostImg->object().Add<IdleMotion>(IdleMotion::Kind::Bob, 5.0F, 2.4F);
}

}  // namespace

std::string mine::Art(std::string_view name, MineType mine) { return "mine/" + Numbered(name, mine); }

void BuildMine(Scene& scene, MainScene& main, MineType mine) {
  Object& root = scene.AddRoot(MineSceneName(mine));
  root.Add<CanvasScaler>();
  root.Add<AdapterHelper>();
  auto& view = root.Add<MainView>();
  // This must be set before the warehouse is built, because AddWarehouse reads the mine from the
  // view and not from a parameter.
  view.area = mine;
  // A fresh template for each scene, since it counts the rows that it has built.
  view.shaftItemTemplate = ShaftRow(mine);
  view.shaftLockTemplate = BuildLockRow;
  view.barrierTemplate = BuildBarrierRow;

  const auto [scrolling, content] = ScrollPage(root, "scroll", Inset(), kScreenSize.y);
  scrolling.elastic = false;
  view.scrollContent = content;
  content.SetName("scrollContent");

  AddSky(content, mine);
  AddRock(content, mine);
  AddNameSign(content, view);
  AddBoostBadge(content, view);
  AddElevatorColumn(content, view, main.guideTargets);
  AddWarehouse(content, view, main.guideTargets);
  // An empty anchor for the rows, at their middle and at the top of the first shaft. It must come
  // before the car, which passes in front of the rows.
  view.shaftContent = Box(content, "shaftContent", Around(kRowsX, kShaftsTop));
  AddElevatorCar(content, view);
}

}  // namespace lw
