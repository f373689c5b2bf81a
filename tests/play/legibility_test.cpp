// Opens every window in both languages, for a beginner and for a tycoon, and reads what is written there.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/localize.h"
#include "core/numbered.h"
#include "data/config/l_boost_manager.h"
#include "data/config/l_chest_manager.h"
#include "data/config/l_research_manager.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/research_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/ui/composition.h"
#include "support/mine_fixture.h"
#include "views/tutorial/guide_dialogue.h"

namespace lw {
namespace {

constexpr float kSmallestLegibleSize = 15;
// Mines other than the main one are built to this depth, so that their first barrier is still
// closed and its texts can be read.
constexpr int kShaftsAboveTheFirstBarrier = 4;
// The order matters: the card lists are opened one after the other, and the last one has to show
// the transporter card that is tapped next.
constexpr std::array kWorkers{CardType::Elevator, CardType::Miner, CardType::Transporter};

// One line of a text in screen coordinates, with the area that its list or window lets through.
// The text is borrowed and has to outlive the check.
struct Line {
  const Text* text;
  Rect ink, clip;
};

// Lines of one list are compared even while they are scrolled out of sight.
bool Collide(const Line& a, const Line& b) {
  // Lines of one wrapped text are spared, since they may touch each other.
  if (a.text == b.text || !a.ink.Overlaps(b.ink)) return false;
  const Rect shared = a.ink.Intersection(b.ink);
  // With different clips the overlap counts only if both let part of it through. A row scrolled
  // out of its list, for example, doesn't collide with the title above the list.
  return a.clip == b.clip || (a.clip.Overlaps(shared) && b.clip.Overlaps(shared));
}

// A backdrop hides every line before it, and a wide panel those that it lies on.
void DropLinesUnder(const Composition::Entry& entry, std::vector<Line>& lines) {
  constexpr float kWiderThanAButton = 500;
  const Surface& surface = entry.presentation.surface;
  const Rect cover = surface.toScreen.Bounds(entry.object->LocalRect());
  // What is narrower than 500 or catches no taps is taken for part of a window, not for a cover,
  // so text that it lies on is still compared.
  if (!entry.graphic || !entry.graphic->catchesTaps || cover.Size().x < kWiderThanAButton) return;
  if (cover.Size().y >= kScreenSize.y) return lines.clear();
  std::erase_if(lines, [&](const Line& line) { return cover.Contains(line.ink.Center()); });
}

// Walks through the objects in drawing order. Each text is checked by itself, and its lines are
// collected until something drawn later covers them. Whatever is left at the end is visible
// together and is compared in pairs. The set keeps one copy of a fault even if a later reading
// finds it again.
std::set<std::string> FaultsOfTexts(const Object& root) {
  Composition screen;
  // Lists objects outside their clip too, so that the rows of a long list are read without
  // scrolling to each.
  screen.Compose(root, Composition::Listing::AllObjects);
  std::set<std::string> faults;
  std::vector<Line> lines;
  for (const Composition::Entry& entry : screen.entries()) {
    // Comes before the entry's own lines are added, so that a panel can't remove the text that it
    // carries itself.
    DropLinesUnder(entry, lines);
    Text* text = entry.object->Get<Text>();
    const Surface& surface = entry.presentation.surface;
    if (!text || text->text().empty() || surface.alpha <= 0) continue;

    const std::string where = fmt::format("{} \"{}\"", entry.object->Path(), text->text());
    if (text->Overflows()) faults.insert(where + " overflows");
    if (text->FittedSize() < kSmallestLegibleSize) faults.insert(where + " is too small");
    // A brace is left over when a translated text got fewer values than it has places for.
    if (text->text().find('{') != std::string::npos) faults.insert(where + " has an unfilled placeholder");
    // Workers walk past each other with their loads, the mine scrolls under the bars, and toasts lie over
    // anything.
    if (where.starts_with("Mine") || where.starts_with("Main/feedback")) continue;
    for (const Rect& line : text->LineRects())
      lines.push_back({text, surface.toScreen.Bounds(line), surface.clip});
  }
  for (auto a = lines.begin(); a != lines.end(); ++a) {
    // Stops before a, so each pair is compared once and no line with itself.
    for (auto b = lines.begin(); b != a; ++b) {
      if (Collide(*a, *b))
        faults.insert(fmt::format("{} overlaps {}", a->text->object().Path(), b->text->object().Path()));
    }
  }
  return faults;
}

class Legibility : public test::MineFixture, public testing::WithParamInterface<const char*> {
 protected:
  // GetParam is static in GoogleTest, so it can already be used while the base classes are being
  // built.
  Legibility() : MineFixture({.language = GetParam()}) {}

  // Faults are reported here and not where they are found, so one run lists them all, each once.
  void TearDown() override {
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }

  void Read(double afterSeconds = kWindowSeconds) {
    game.Wait(afterSeconds);
    faults.merge(FaultsOfTexts(game.stage().root()));
    // The windows are siblings, so the parent of any one of them leads to all. Those active at
    // this moment count as read.
    for (const auto& window : Views().settingView->parent()->children()) {
      if (window->activeSelf()) windowsRead.insert(window->name());
    }
    // A missing translation or picture leaves no trace in the layout, so the log is searched for
    // it. Lines read before may come up again, and the set absorbs them.
    for (const std::string& line : RecentLog()) {
      if (line.starts_with("error: missing")) faults.insert(line);
    }
  }
  void TapAndRead(std::string_view name, double afterSeconds = kWindowSeconds) {
    game.ScrollTo(name);
    game.Tap(name);
    Read(afterSeconds);
  }
  template <class... Parameters, class... Args>
  void Open(void (ViewManager::*open)(Parameters...), Args&&... args) {
    CloseWindows();
    (Views().*open)(std::forward<Args>(args)...);
    Read();
  }

  void ReadStations() {
    // The first shaft has the index kShaft1, so with three shafts the deepest is kShaft1 + 2. It
    // stands for all shafts.
    const int deepest = kShaft1 + ZGameDataMgr::_mineDataMgr().GetShaftCount(kMine) - 1;
    for (const int index : {deepest, kElevator, kWarehouse}) {
      Open(&ViewManager::OpenUpgradeView, TypeOf(index), index);
      TapAndRead("btnStep50");
      Open(&ViewManager::OpenManagerList, TypeOf(index), index);
    }
    Open(&ViewManager::OpenManagerOverview);
    // The three windows that follow are about one manager, so somebody has to be employed first,
    // even in a beginner's game.
    const auto manager = Employ(kElevator, EManagerBufKind::MovementSpeed, 1.5F);
    Open(&ViewManager::OpenSellManagerWin, manager, Views().object());
    Open(&ViewManager::OpenUseBuffView, manager);
    Open(&ViewManager::OpenClearTimeView, manager);
  }

  void ReadShops() {
    for (const ShopType shelf : {ShopType::Boost, ShopType::SkillPoint, ShopType::Chest})
      Open(&ViewManager::OpenShopView, shelf);
    Open(&ViewManager::OpenConfirmWindow, LBoostManager::GetEnumerator().back());
    Open(&ViewManager::OpenBoostsView);
    Open(&ViewManager::OpenADBoost);
    Open(&ViewManager::OpenDiamondStore);
    TapAndRead("23000Diamonds/btnBuy");
    // The purchase and the offer wall below are closed again, because they would cover the windows
    // read later.
    Press("btnCancelPurchase");
    TapAndRead("btnOfferWall");
    Press("btnCloseOffers");
  }

  void ReadRewards() {
    Open(&ViewManager::OpenAchievement);
    Open(&ViewManager::OpenTaskInfoView);
    Open(&ViewManager::OpenSignView);
    Open(&ViewManager::OpenDialView);
    TapAndRead("dial/btn2");
    test::SkipAd(game);
    // The elevator got its manager in ReadStations, so with these two each kind of station is
    // staffed. That makes the order of the readings matter.
    for (const int index : {kShaft1, kWarehouse}) Staff(index);
    // One second short of 60 hours, 59:59:59, which fills every place of the time with a large
    // digit.
    UserDefault::getInstance().setIntegerForKey(Numbered(GameSaveKey::_PLAYER_OFFLINE_SEC, kMine), 215'999);
    Open(&ViewManager::OpenOfflineView);
  }

  void ReadMapAndResearch() {
    Open(&ViewManager::OpenWorldMap);
    TapAndRead("island2");
    Open(&ViewManager::OpenPrestigeWin);
    // A beginner can't afford this step, so its window is read in the tycoon's game only.
    if (game.CanTap("btnPrestigeMine")) TapAndRead("btnPrestigeMine");
    Open(&ViewManager::OpenResearchCenter);
    for (const char* skill : {"skill11", "skill43"}) TapAndRead(skill);
  }

  void ReadChestsAndCards() {
    for (const CardType worker : kWorkers) Open(&ViewManager::OpenCardsListView, worker);
    TapAndRead("card1207/qualityImg");
    Open(&ViewManager::OpenChestInfo, LChestManager::GetChestEnumerator().back());
    Open(&ViewManager::OpenGainChestWin, ChestType::Legendary, 1);
    Read(2);
    // A beginner may hold no chest, and the carousel needs this one for the tap below.
    Chests().GainChests(ChestType::Free, 1);
    Open(&ViewManager::OpenChestsView);
    TapAndRead("chest0/chestImg", 3);
  }

  // Ends with a check for completeness: a window added to the views makes the test fail until one
  // of these readings opens it.
  void ReadEveryWindow() {
    ReadStations();
    ReadShops();
    ReadRewards();
    ReadMapAndResearch();
    ReadChestsAndCards();
    Open(&ViewManager::OpenSettingView);
    for (const auto& window : Views().settingView->parent()->children())
      EXPECT_THAT(windowsRead, testing::Contains(window->name()));
  }

  void ReadMine(MineType mine) {
    Visit(mine);
    // Twenty seconds let the workers set out and come back, so that their loads and the changing
    // amounts are read too.
    Read(20);
    Mine().MoveToBottom();
    Read(1);
  }

  // Every station at a high level, under a manager whose skill is running.
  static void Develop(MineType mine, int shafts) {
    auto& mines = ZGameDataMgr::_mineDataMgr();
    std::vector stations{kElevator, kWarehouse};
    for (int index = kShaft1; index < kShaft1 + shafts; ++index) {
      // A shaft has to be unlocked before Station::Find is asked for it, since value() throws when
      // there is no station.
      mines.UnlockShaftByIndex(mine, index);
      stations.push_back(index);
    }
    for (const int index : stations) {
      const Station station = Station::Find(mine, TypeOf(index), index).value();
      // The warehouse goes to its highest level and the others stop 60 short, so both a finished
      // station and one that can still be upgraded are read.
      station.Upgrade(station.levelCap() - station.level() - (index == kWarehouse ? 0 : 60));
      ManagerRoster& roster = ZGameDataMgr::Managers(TypeOf(index));
      for (int hire = 0; hire < 3; ++hire) roster.AddNewHireManager(mine, /*isAd=*/false, index);
      // Starts the skill of the manager in charge, which has to be hired by then.
      roster.GetManagerItem(mine, index)->Effective();
    }
  }

  // Makes numbers long and lists full. Coins and diamonds come first because the purchases further
  // down are paid with them.
  static void CollectEverything() {
    SetCoins(8.88e40);
    SetDiamonds(888'888);
    for (const BoostItem& boost : LBoostManager::GetEnumerator()) {
      for (int copy = 0; copy < 12; ++copy) Boosts().RewardBoostItem(boost.boostID());
      // Two of the twelve copies are used, so each boost runs and ten are left, a count of two
      // digits.
      for (int copy = 0; copy < 2; ++copy) Boosts().UseBoostItem(boost.boostID());
    }
    Boosts().WatchAdBoost();
    for (const ChestItem& offer : LChestManager::GetChestEnumerator()) {
      Chests().GainChests(offer.chestType(), 400);
      // Half of the 400 chests are opened for their cards, and the rest keep the number on the
      // chest at three digits.
      for (int chest = 0; chest < 200; ++chest) Chests().OpenChest(offer.chestType());
    }
    for (int purchase = 0; purchase < 200; ++purchase) {
      for (const SkillShopItem& pack : LResearchManager::GetSkillpointEnumerator())
        ZGameDataMgr::_researchMgr().BuySkillPoint(pack, /*isGold=*/purchase < 10);
    }
    // Ends when the table has no level above the current one. Each pass must raise the level, so
    // the skill points have to be bought before.
    while (LResearchManager::GetSkillItemInfo(11, ZGameDataMgr::_researchMgr().GetSkillLevel(11) + 1))
      ZGameDataMgr::_researchMgr().UpgradeSkill(11);
  }

  std::set<std::string> faults, windowsRead;
};

// The foreman's speeches come last, after the windows are closed, so that each is read over the
// bare mine.
TEST_P(Legibility, OfABeginnersGame) {
  ReadMine(kMine);
  ReadEveryWindow();
  CloseWindows();
  auto& foreman = *Views().object().Find("guideDialog")->Get<GuideDialogue>();
  for (int speech = 0; speech < std::ssize(foreman.keys); ++speech) {
    foreman.initContent(speech);
    Read(0.1);
  }
}

TEST_P(Legibility, OfATycoonsGame) {
  CollectEverything();
  for (const MineType mine : kAllMines) {
    ZGameDataMgr::_mineDataMgr().UnlockMine(mine);
    // The number of a mine is also how often it is renewed, so the mines show different counts of
    // stars.
    for (int star = 0; star < static_cast<int>(mine); ++star) ZGameDataMgr::_mineDataMgr().PrestigeMine(mine);
    Develop(mine, mine == kMine ? MainView::kMaxShafts : kShaftsAboveTheFirstBarrier);
  }
  for (const MineType mine : kAllMines) {
    // One barrier is caught while it is being cleared, so that this state is read besides the
    // closed one.
    if (mine == MineType::Ruby)
      ZGameDataMgr::_barrierMgr().GetBarrierInfo(mine)->ChangeState(BarrierStatus::Unlocking);
    ReadMine(mine);
    // The main mine has all its shafts and no barrier left. In the others the reading ended at the
    // bottom, where the barrier has to be in view.
    EXPECT_EQ(game.ShowsText(Localize("BarrierName")), mine != kMine);
  }
  Open(&ViewManager::OpenPrestigeWin);
  // The prestige window was read in the last mine of the loop. The other readings ask for stations
  // of the main mine, so the game has to return there first.
  Visit(kMine);
  ReadEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, Legibility, testing::Values("en", "zh-CN"));

}  // namespace
}  // namespace lw
