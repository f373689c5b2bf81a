// The station fixture with short ways to the mine's scene.
#pragma once

#include "data/state/elevator_data_mgr.h"
#include "engine/platform/device.h"
#include "support/station_fixture.h"
#include "views/mine/elevator_view.h"
#include "views/mine/main_view.h"
#include "views/mine/shaft_item_view.h"

namespace lw::test {

// Reads the numbers of the mine's data as plain doubles and carries out changes the way play would
// leave them: data first, then the view that shows it. Helpers that change only one of the two
// would let tests see a scene that disagrees with its state.
class MineFixture : public StationFixture {
 protected:
  using StationFixture::StationFixture;

  static MainView& Mine() { return *ViewBase::mainView(); }
  static ShaftItem& Shaft(int position) {
    return *ZGameDataMgr::_mineDataMgr().GetShaftDataList(kMine).at(position);
  }
  static ElevatorItem& Elevator() { return *ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(kMine); }
  static double InBox(int position) { return Shaft(position).collect().ToDouble(); }
  static double InCar() { return Elevator().loadGameCoin().ToDouble(); }
  static double InStore() { return Elevator().storeGameCoin().ToDouble(); }
  static double InCarts() { return Wallet().GetWarehouseByID(kMine)->totalTransportation().ToDouble(); }

  // Floors count from 1: 1 digs kShaft1 itself and 3 digs kShaft1 + 2. The view follows, and one
  // frame lets it take effect.
  void DigDownTo(int floors) {
    DigShaft(kShaft1 + floors - 1);
    Mine().UnlockNewShaft();
    game.Step();
  }
  // Employ changes only the data; the refresh brings the station on screen in line with it.
  static std::shared_ptr<ManagerItem> Staff(int index, EManagerBufKind skill = EManagerBufKind::MovementSpeed,
                                            float value = 1) {
    auto manager = Employ(index, skill, value);
    Mine().RefreshManagers(TypeOf(index), index);
    return manager;
  }
  // Covers the first shaft only; deeper ones need a Staff call of their own.
  static void StaffAll() {
    for (const int station : {kShaft1, kElevator, kWarehouse}) Staff(station);
  }
  static void Dismiss(int index) {
    ZGameDataMgr::Managers(TypeOf(index)).UnassignedManager(kMine, index);
    Mine().RefreshManagers(TypeOf(index), index);
  }
  void ScrollToBottom() {
    Mine().MoveToBottom();
    game.Wait(1);
  }
  void Visit(MineType mine) {
    game.stage().LoadScene(MineSceneName(mine));
    // Windows that open on arrival need this time to appear; closing them sooner would miss them.
    game.Wait(kWindowSeconds);
    CloseWindows();
  }
  static void CloseWindows() {
    // Hides everything beside the settings window, and that window too, by switching the objects
    // off directly.
    for (const auto& window : Views().settingView->parent()->children()) window->SetActive(false);
  }
  // Measures in game time. A condition that already holds gives 0; a timeout fails the test but
  // still returns the time that passed.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = GameTime();
    EXPECT_TRUE(game.WaitUntil(condition));
    return GameTime() - start;
  }
};

}  // namespace lw::test
