// Frames of the busiest mine: 30 managed shafts of six miners, with the elevator and the warehouse at work.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/user_default.h"
#include "data/state/mine_data_mgr.h"
#include "data/station.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/device.h"
#include "engine/render/atlas.h"
#include "engine/ui/composition.h"
#include "support/game_driver.h"
#include "views/mine/main_view.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr MineType kMine = MineType::Gold;

void Staff(EManagerType type, int index, int levels) {
  Station::Find(kMine, type, index)->Upgrade(levels);
  ZGameDataMgr::Managers(type).AddNewHireManager(kMine, /*isAd=*/true, index);
}

void OpenFullMine(test::GameDriver& game) {
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_GUIDE, true);
  game.Start();
  for (int i = 0; i < MainView::kMaxShafts; ++i) {
    ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(kMine, GameConst::_SHAFT_ID_BEGIN + i);
    Staff(EManagerType::Shaft, GameConst::_SHAFT_ID_BEGIN + i, 400);
  }
  Staff(EManagerType::Elevator, GameConst::_ELEVATOR_ID_BEGIN, 1200);
  Staff(EManagerType::Warehouse, GameConst::_WAREHOUSE_ID_BEGIN, 1200);
  game.stage().LoadScene(MineSceneName(kMine));
  game.Wait(30);
}

// The sign-in and the timed free chest would otherwise cover the mine.
void CloseWindows() {
  for (const auto& window : ViewBase::viewManager()->settingView->parent()->children())
    window->SetActive(false);
}

template <class Work>
double Microseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The argument is the floor that is scrolled to: 0 shows the buildings, and 15 a screen full of shafts.
void FullMineFrame(benchmark::State& state) {
  test::GameDriver game;
  OpenFullMine(game);
  const auto floor = static_cast<int>(state.range(0));
  if (floor > 0) ViewBase::mainView()->ShaftMoveCenter(GameConst::_SHAFT_ID_BEGIN + floor - 1);

  Composition composition;
  DrawList list;
  const auto draw = [&] {
    list.Clear();
    composition.Compose(game.stage().root());
    composition.Draw(list);
  };
  // Pictures and glyphs enter the atlas when they are first drawn.
  for (int frame = 0; frame < 600; ++frame) {
    game.Step();
    draw();
  }

  double logic = 0;
  double drawing = 0;
  for (auto _ : state) {
    CloseWindows();
    logic += Microseconds([&game] { game.Step(); });
    drawing += Microseconds(draw);
  }
  state.counters["logic_us"] = {logic, benchmark::Counter::kAvgIterations};
  state.counters["drawList_us"] = {drawing, benchmark::Counter::kAvgIterations};
  state.counters["drawCalls"] = list.DrawCalls();
}
BENCHMARK(FullMineFrame)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

// The slowest frame of the next second, with its draw list and the pictures that this asks for.
double SlowestFrameSeconds(test::GameDriver& game) {
  Composition composition;
  DrawList list;
  const auto frame = [&] {
    game.Step();
    list.Clear();
    composition.Compose(game.stage().root());
    composition.Draw(list);
    TheAtlas().Finish(ProcessorCount());
  };
  double slowest = 0;
  for (int i = 0; i < TargetFrameRate(); ++i) slowest = std::max(slowest, Microseconds(frame));
  return slowest / 1e6;
}

// The hitch that a player could feel: the slowest frame after something is shown for the first time.
void SlowestFrame(benchmark::State& state, void (*show)(ViewManager&)) {
  for ([[maybe_unused]] auto iteration : state) {
    test::GameDriver game;
    OpenFullMine(game);
    CloseWindows();
    SlowestFrameSeconds(game);
    show(*ViewBase::viewManager());
    state.SetIterationTime(SlowestFrameSeconds(game));
  }
}

template <auto kOpener, auto... kArguments>
void Open(ViewManager& views) {
  (views.*kOpener)(kArguments...);
}

const bool kSlowestFramesRegistered = [] {
  using V = ViewManager;
  const std::pair<std::string, void (*)(V&)> firstSights[] = {
      {"upgrade", Open<&V::OpenUpgradeView, EManagerType::Shaft, GameConst::_SHAFT_ID_BEGIN>},
      {"managers", Open<&V::OpenManagerList, EManagerType::Shaft, GameConst::_SHAFT_ID_BEGIN>},
      {"overview", Open<&V::OpenManagerOverview>},
      {"shop", Open<&V::OpenShopView, ShopType::Boost>},
      {"diamonds", Open<&V::OpenDiamondStore>},
      {"achievements", Open<&V::OpenAchievement>},
      {"wheel", Open<&V::OpenDialView>},
      {"map", Open<&V::OpenWorldMap>},
      {"research", Open<&V::OpenResearchCenter>},
      {"cards", Open<&V::OpenCardsListView, CardType{}>},
      {"anotherMine",
       [](V&) {
         ZGameDataMgr::_mineDataMgr().UnlockMine(MineType::Diamond);
         Stage::Current().LoadScene(MineSceneName(MineType::Diamond));
       }},
      {"fullMineAgain", [](V&) { Stage::Current().LoadScene(MineSceneName(kMine)); }}};
  for (const auto& [name, show] : firstSights) {
    benchmark::RegisterBenchmark(("SlowestFrame/" + name).c_str(), SlowestFrame, show)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace lw
