/*
 * Runs the warehouse's place in the mine: it creates the transporters, starts them by click or by
 * manager, and floats the coins they bring. A new level leads to `RefreshView`, which adds the
 * transporters still lacking; later ones fall in with the first. Each delivery calls
 * `ShowDiamondValue`, where `flutterCount` spaces out gains that overlap.
 */
#include "views/mine/warehouse_view.h"

#include "data/config/l_warehouse_manager.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/tween.h"
#include "engine/platform/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "views/game_sound_manager.h"
#include "views/mine/transporter_view.h"

namespace lw {
namespace {

constexpr float kSlotSpacing = 8;
constexpr float kFlutterInterval = 0.2F;
constexpr int kFlutterScatter = 20;
constexpr float kFlutterHeight = 80;
constexpr float kRiseSeconds = 0.5F;
constexpr float kFadeSeconds = 0.3F;

int Scatter() { return CosmeticRandom().Int(-kFlutterScatter, kFlutterScatter); }

}  // namespace

void FlutterView::SetValue(const BigNumber& value) {
  valueText->SetText(value.ToString2());
  valueText->color = {};
}

StationItem& WarehouseView::Record() const { return *warehouseInfo; }

void WarehouseView::OnEnable() {
  // The record is fetched before the subscriptions, since `Listen` and the arrow both need it.
  warehouseInfo = ZGameDataMgr::_warehouseDataMgr().GetWarehouseByID(CurrentMine());
  Listen(warehouseInfo->ChangeLevel, &WarehouseView::RefreshView);
  ListenToWallet();
}

void WarehouseView::OnFirstUpdate() {
  InitView();
  RefreshManager();
}

void WarehouseView::WorkClick() {
  soundManager()->SoundMinerClick();
  if (managerInfo) return;
  for (const auto& transporter : tranportersList) transporter->MoveToWork(true);
}

void WarehouseView::OnManagerRefreshed() {
  for (const auto& transporter : tranportersList) transporter->RefreshManager();
}

// Transporters are only ever added. If `index` is 1 and the level now gives 3, slots 1 and 2 are
// made first and started afterwards, so that on the first run they set off together with the first
// instead of waiting for him.
void WarehouseView::RefreshView() {
  levelText->SetText(std::to_string(warehouseInfo->level));
  const int known = index;
  for (; index < LWarehouseManager::GetTransporters(*warehouseInfo); ++index) CreateTransporter();
  // Those who found the first transporter between two trips have nobody to wait for.
  for (int slot = known; slot < index; ++slot) tranportersList[slot]->RefreshManager();
}

void WarehouseView::CreateTransporter() {
  Object& figure = tranporters->Instantiate(tranTemplate, "transporter");
  // Places them side by side: index 3 stands 24 units from the start.
  figure.SetAnchoredPosition({kSlotSpacing * static_cast<float>(index), 0});
  // The first one, who gets the ore when there is little, stays in front.
  figure.SetSiblingIndex(0);
  auto& transporter = *figure.Get<TransporterView>();
  transporter.warehouseInfo = warehouseInfo;
  transporter.index = index;
  // The test of `index` comes first because `front` on an empty list is undefined. A transporter
  // who has to wait counts as working, and isn't started by the loop in `RefreshView`.
  if (index > 0 && tranportersList.front()->working) transporter.WaitTransporter(*tranportersList.front());
  tranportersList.emplace_back(transporter);
}

// `value` is taken as a copy because the routine sleeps before it uses it, and the caller's number
// may be gone by then.
Routine WarehouseView::ShowDiamondValue(BigNumber value) {
  ++flutterCount;
  // The count includes this gain: a lone one appears after 0.2 seconds, a second one that comes
  // while the first is pending or afloat after 0.4.
  co_await Seconds(static_cast<float>(flutterCount) * kFlutterInterval);
  Object& gain = fluParent->Instantiate(flutter, "flutter");
  gain.SetPosition(Vec3{Scatter(), Scatter(), Scatter()});
  gain.Get<FlutterView>()->SetValue(value);
  tween::MoveY(gain, kFlutterHeight, kRiseSeconds)
      .Then(tween::Fade(*gain.Get<CanvasGroup>(), 0, kFadeSeconds))
      .OnComplete(*this, [this, &gain] {
        gain.Destroy();
        --flutterCount;
      });
}

}  // namespace lw
