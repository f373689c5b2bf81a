// The warehouse, its transporters and the gains that float up from its door.
#include "engine/anim/skeleton.h"
#include "scenes/mine/mine_effects.h"
#include "scenes/mine/mine_parts.h"
#include "views/mine/main_view.h"
#include "views/mine/transporter_view.h"
#include "views/mine/warehouse_view.h"

namespace lw::mine {
namespace {

using namespace kit;
using namespace theme;

constexpr float kHomeX = 476;
constexpr int kRanks = 5;
constexpr float kRankSpacing = 9;

// On the way back, a transporter's later start cancels the spacing of the slots and all walk in one spot. So
// each is drawn a little behind the one before, and shows its amount on a line of its own.
void BuildTransporter(Object& transporter, MineType mine, int slot) {
  auto& view = transporter.Add<TransporterView>();
  const auto rank = static_cast<float>(slot % kRanks);
  Object& figure = transporter.AddChild("figure").At(kRankSpacing * rank, 0);
  // The load shows only on the way back, when the cart is on the right.
  view.iconImg = Picture(figure, "iconImg", Art("heap", mine), At(52, 52, 58, 38));
  view.skeleton = figure.AddChild("skeleton").Add<Skeleton>();
  view.valueText =
      Label(figure, "valueText", Outlined(20), At(4 - kRankSpacing * rank, 108 + 21 * rank, 96, 28));
  view.iconImg->object().SetActive(false);
  view.valueText->object().SetActive(false);
}

void BuildFlutter(Object& gain) {
  gain.Add<CanvasGroup>();
  gain.Add<FlutterView>().valueText = Amount(gain, "valueText", kCoinIcon, Outlined(28), Sized(190, 44)).text;
}

}  // namespace

void AddWarehouse(Object& content, MainView& main, GuideTargets& targets) {
  Object& site = Box(content, "warehouse", Around(0, 0));
  auto& view = site.Add<WarehouseView>();
  main.warehouse = view;

  Box(site, "smoke", Around(665, 246)).Add<Particles>(ChimneySmoke());
  Panel(site, "building", Art("warehouse", main.area), TopLeft(440, 230, 280, 264));
  // The carts' road counts too, because that is where a player looks for them.
  TapArea(site, "workArea", TopLeft(300, 250, 420, kGround - 250)).Calls(view, &WarehouseView::WorkClick);

  view.tranporters = Box(site, "tranporters", Around(kHomeX, kGround));
  view.tranTemplate = [mine = main.area, slot = 0](Object& figure) mutable {
    BuildTransporter(figure, mine, slot++);
  };
  view.levelText = AddLevelButton(site, view, "levelText", {586, 312}).level;
  targets.warehouseManager = AddManager(site, view, {664, kGround}, Gaze::Left);
  view.fluParent = Box(site, "fluParent", Around(440, 370));
  view.flutter = BuildFlutter;
}

}  // namespace lw::mine
