// The counters and buttons that lie over the mine.
#include "data/config/card_info.h"
#include "scenes/kit/kit.h"
#include "scenes/main/main_scene.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kSkyButtonSide = 68;
// How far a bar reaches past the edge of the screen; its height grows by the same amount, so the
// inner edge stays where the theme puts it.
constexpr float kBarBleed = 4;

// Underground the sky's buttons would float over a shaft's own, so a bar comes in behind them as the mine
// scrolls.
class ShownWhenScrolled : public Visual {
 public:
  void Adjust(Presentation& presentation) const override {
    constexpr float kFullyShownAt = 120;
    const float scrolled = ViewBase::mainView()->scrollContent->position().y;
    // Scrolled by 60, the bar is at half its alpha. Multiplying keeps any fading that has already
    // been applied.
    presentation.surface.alpha *= Lerp(0.0F, 1.0F, scrolled / kFullyShownAt);
    // Until the bar is fully shown, taps go through it to the mine. `&=` can only switch blocking
    // off, never back on.
    presentation.blocksTaps &= scrolled >= kFullyShownAt;
  }
};

// The openers make no sound of their own.
template <class... Args>
Object& Opens(Button& button, ViewManager& views, void (ViewManager::*open)(Args...), Args... args) {
  // The opener and its arguments are copied into the callback, because they are gone when the tap
  // comes. `views` is held by reference and must outlive the button.
  button.Calls(views, [&views, open, args...] {
    ViewBase::soundManager()->SoundUIClick();
    (views.*open)(args...);
  });
  return button.object();
}

Object& Bar(Object& hud, std::string name, const Place& place) {
  Image& bar = Panel(hud, std::move(name), kBar, place);
  // Taps that land between the buttons stop at the bar and do not reach the mine behind it.
  bar.catchesTaps = true;
  return bar.object();
}

Text& Counter(Object& bar, const std::string& name, std::string_view icon, const Place& place,
              float endRoom = 14) {
  Object& pill = Panel(bar, name + "Counter", kPill, place).object();
  // The icon sticks out 18 to the left of the pill and ends at 42, so the text starts at 44.
  Picture(pill, "icon", icon, Left(-18, 0, 60, 60));
  return Label(pill, name, Outlined(26), Inset({44, 0, endRoom, 0}));
}

void AddTopBar(MainScene& main) {
  ViewManager& views = main.views;
  // It starts at -4 and is 94 high, so its lower edge is at 90, the theme's height for the bar.
  Object& bar = Bar(main.hud, "topBar", Top(0, -kBarBleed, kScreenSize.x, kTopBarHeight + kBarBleed));
  views.idleValue = Counter(bar, "idleValue", "Icon/icon_income", Left(28, -2, 186, 48));
  views.gameCoinValue = Counter(bar, "gameCoinValue", kCoinIcon, Left(244, -2, 170, 48));
  // The pill ends at 624 and the plus button below starts at 582. An end room of 42 keeps the
  // number clear of the button.
  views.gameMoneyValue = Counter(bar, "gameMoneyValue", kDiamondIcon, Left(444, -2, 180, 48), 42);

  Opens(IconButton(bar, "btnDiamonds", Tint::Green, "ui/plus", Left(582, -3, 50, 54)), views,
        &ViewManager::OpenDiamondStore);
  Opens(Tappable(Picture(bar, "btnSettings", "Icon/icon_settings", Right(12, -2, 62, 62))), views,
        &ViewManager::OpenSettingView);
}

void AddBottomBar(MainScene& main) {
  ViewManager& views = main.views;
  Object& bar =
      Bar(main.hud, "bottomBar", Bottom(0, -kBarBleed, kScreenSize.x, kBottomBarHeight + kBarBleed));
  bar.Add<RowLayout>(LineOptions{.spacing = 8});
  const auto add = [&bar](std::string name, Tint tint, std::string_view icon,
                          std::string_view key) -> Button& {
    return MenuButton(bar, std::move(name), tint, icon, key, Sized(110, 96)).button;
  };

  // The tutorial points at this button, so its object is kept among the guide's targets as well.
  main.guideTargets.boost = Opens(add("btnShop", Tint::Amber, "Icon/icon_shop", "MenuShop"), views,
                                  &ViewManager::OpenShopView, ShopType::Boost);
  main.guideTargets.boostList = add("btnBoosts", Tint::Blue, "Icon/icon_bolt", "MenuBoosts")
                                    .Calls(views, &ViewManager::OpenBoostsView)
                                    .object();
  main.chestButton = Opens(add("btnCards", Tint::Blue, "Icon/icon_cards", "MenuCards"), views,
                           &ViewManager::OpenCardsListView, CardType::Miner);
  // The badge becomes a child of the cards button, so `chestButton` must be set before this line.
  views.chestPoint = Badge(*main.chestButton, "chestPoint");
  Opens(add("btnResearch", Tint::Blue, "Icon/icon_research", "MenuResearch"), views,
        &ViewManager::OpenResearchCenter);
  Opens(add("btnPrestige", Tint::Blue, "Icon/icon_star", "MenuPrestige"), views,
        &ViewManager::OpenPrestigeWin);
  Opens(add("btnMap", Tint::Blue, "Icon/icon_map", "MenuMap"), views, &ViewManager::OpenWorldMap);
}

void AddSkyButtons(MainScene& main) {
  ViewManager& views = main.views;
  // Starts at 86, which tucks its top 4 units behind the top bar. It is made before the slot and
  // the buttons so that they are drawn over it.
  Bar(main.hud, "skyBar", Top(0, kTopBarHeight - kBarBleed, kScreenSize.x, 100)).Add<ShownWhenScrolled>();
  main.taskSlot = Box(main.hud, "taskSlot", TopLeft(10, kTopBarHeight + 8, 300, 76));
  // Five buttons of 68 with four gaps of 10 take 380 of the 400; a sixth would not fit.
  Object& row = Box(main.hud, "menu", TopRight(8, kTopBarHeight + 6, 400, kSkyButtonSide));
  row.Add<RowLayout>(LineOptions{.spacing = 10, .align = anchor::kRight});
  const auto add = [&](std::string name, std::string_view icon, std::string_view key,
                       void (ViewManager::*open)()) -> Object& {
    Image& medal = Picture(row, std::move(name), "ui/medal", Sized(kSkyButtonSide, kSkyButtonSide));
    Picture(medal.object(), "icon", icon, Inset({9, 6, 9, 12}));
    // The caption hangs 12 below the medal, outside the row's own height.
    Caption(medal.object(), key, Outlined(17), Bottom(0, -12, kSkyButtonSide + 8, 24));
    return Opens(Tappable(medal), views, open);
  };

  views.signBtn = add("signBtn", "Icon/icon_calendar", "MenuSignIn", &ViewManager::OpenSignView);
  add("btnWheel", "Icon/icon_wheel", "MenuWheel", &ViewManager::OpenDialView);
  add("btnAdBoost", "Icon/icon_double", "MenuAdBoost", &ViewManager::OpenADBoost);
  Object& achievements =
      add("btnAchievements", "Icon/icon_trophy", "MenuAchievements", &ViewManager::OpenAchievement);
  views.achievementEffect = Badge(achievements, "achievementEffect");
  add("btnOverview", "Icon/icon_overview", "MenuOverview", &ViewManager::OpenManagerOverview);
}

void AddScrollButtons(MainScene& main) {
  const auto add = [&main](std::string name, std::string_view icon, float height) -> Button& {
    // Heights count from the top of the bottom bar. The lower button takes 6 to 58 and the upper
    // one starts at 64, which leaves a gap of 6.
    return IconButton(main.hud, std::move(name), Tint::Grey, icon,
                      BottomLeft(4, kBottomBarHeight + height, 46, 52));
  };
  Opens(add("btnToTop", "Icon/icon_arrow_up", 64), main.views, &ViewManager::MoveToTop);
  Opens(add("btnToBottom", "Icon/icon_arrow_down", 6), main.views, &ViewManager::MoveToBottom);
}

}  // namespace

void AddHud(MainScene& main) {
  // The sky bar comes before the top bar, which then covers the strip where the two overlap.
  AddSkyButtons(main);
  AddScrollButtons(main);
  AddTopBar(main);
  AddBottomBar(main);
}

}  // namespace lw
