/*
 * Builds a demo scene around one Tally on its root. The button btnCount and the list rows all call
 * Tally::Count, so they share one number, shown on the label of btnCount. The Tally reads that
 * number from the preferences when it is created and puts it back on pause and quit. The walker,
 * toggle and slider work without it. The launch scene does nothing but load "Showcase".
 */
#include "support/showcase.h"

#include <stdexcept>

#include "engine/anim/skeleton.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "scenes/scenes.h"

namespace lw::test {
namespace {

constexpr int kRows = 20;
constexpr TextStyle kLight{.size = 36, .outline = 3.5F};

// The message names the moment: a stored "loading" gives "a fault while loading". The moments are
// asked about on creation, in each frame and on quitting.
void ThrowIfAskedTo(std::string_view moment) {
  if (Prefs().GetString("fault") == moment) throw std::runtime_error(fmt::format("a fault while {}", moment));
}

class Tally : public Component {
 public:
  void Count() {
    Show(++taps_);
    LogDebug("tap {}", taps_);
  }

  Handle<Text> label;

 private:
  // Shows the stored count at once, so `label` must be set before this runs; AddControls sets it
  // while the scene is being built.
  void OnCreate() override {
    ThrowIfAskedTo("loading");
    taps_ = Prefs().GetInt("taps");
    Show(taps_);
  }
  void OnFirstUpdate() override { LogDebug("ready"); }
  void OnFrame() override { ThrowIfAskedTo("playing"); }
  void OnPause() override { Save("paused"); }
  void OnResume() override { LogDebug("resumed"); }
  void OnQuit() override {
    // Comes before the possible fault, so a run that throws while quitting has already put its
    // count into the preferences.
    Save("quit");
    ThrowIfAskedTo("quitting");
  }

  void Show(int taps) { label->SetText(fmt::format("Taps: {}", taps)); }
  void Save(std::string_view moment) const {
    Prefs().SetInt("taps", taps_);
    LogDebug("{}", moment);
  }

  int taps_ = 0;
};

class Stroll : public Component {
  void OnFrame() override {
    constexpr float kSpeed = 90;
    constexpr float kWay = 560;
    // Walks from x = 280 to -280 and then jumps back, about 6.2 seconds a round. After 7 seconds
    // 630 has wrapped to 70, which puts the figure at 210. Only x changes; y stays as AddWalker
    // set it.
    const float walked = std::fmod(static_cast<float>(GameTime()) * kSpeed, kWay);
    object().SetPosition(kWay / 2 - walked, object().position().y);
  }
};

Object& Box(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name)).At(at.x, at.y).Sized(size.x, size.y);
}

// The caption is a child that fills the button. It is handed back so that AddControls can keep it
// as the tally's label; AddList has no use for it.
Text& AddButton(Object& button, std::string_view picture, Tally& tally, std::string caption) {
  button.Add<Image>(picture).catchesTaps = true;
  button.Add<Button>().Calls(tally, &Tally::Count);
  return button.AddChild("label").Fill().Add<Text>(std::move(caption), kLight);
}

void AddTexts(Object& root) {
  // Only the Latin text is to wrap, so it gets a copy and kLight stays as it is for the others.
  TextStyle wrapped = kLight;
  wrapped.wrap = true;
  Box(root, "latin", {0, 540}, {600, 120})
      .Add<Text>("Dig <color=#ffd65a>deep</color>, haul the ore up and hire a manager to keep it going.",
                 wrapped);
  Box(root, "chinese", {0, 440}, {600, 60}).Add<Text>("深挖矿井，雇用经理", kLight);
  Box(root, "arabic", {0, 370}, {600, 70}).Add<Text>("احفر عميقا في المنجم", kLight);
}

void AddWalker(Object& root) {
  Box(root, "ground", {0, 110}, {720, 20}).Add<Image>(Color::Hex(0x8A5A3C));
  Object& miner = root.AddChild("miner").At(0, 120);
  miner.SetScale(1.6F);
  miner.Add<Skeleton>("miner/miner_1100", "zou");
  miner.Add<Stroll>();
}

void AddControls(Object& root, Tally& tally) {
  tally.label = AddButton(Box(root, "btnCount", {0, 0}, {280, 100}), "ui/button_green", tally, "");

  Object& toggle = Box(root, "toggle", {-250, 0}, {80, 80});
  toggle.Add<Image>("ui/row").catchesTaps = true;
  Object& mark = toggle.AddChild("mark").Fill(Edges::All(10));
  mark.Add<Image>("Icon/icon_check");
  toggle.Add<Toggle>().mark = mark;

  Image& gem = Box(root, "gem", {250, 0}, {90, 90}).Add<Image>("Icon/icon_diamond");
  gem.fill = Fill::Radial;

  Object& track = Box(root, "slider", {0, -110}, {580, 34});
  track.Add<Image>("ui/track").catchesTaps = true;
  ScrollBar& slider = track.Add<ScrollBar>(5);
  slider.knob = Box(track, "knob", {}, {56, 64});
  slider.knob->Add<Image>("ui/button_amber");
  // The gem empties as the value rises: 0.25 leaves 0.75 of it filled.
  slider.changed.Connect(gem, [&gem](float value) { gem.fillAmount = 1 - value; });
}

void AddList(Object& root, Tally& tally) {
  Object& list = Box(root, "list", {0, -390}, {600, 420});
  list.Add<Image>(Color::Hex(0x2B1A1F, 0.5F)).catchesTaps = true;
  list.Add<Clip>();
  // Hangs by its top edge, so added height extends it downwards. The rows need 20 * 80 + 19 * 12 +
  // 2 * 12 = 1852, far more than the list's 420, which gives the list something to scroll.
  Object& content = list.AddChild("content").Anchored(anchor::kTop).Pivoted(anchor::kTop).Sized(600, 0);
  content.Add<ColumnLayout>(LineOptions{.spacing = 12, .padding = Edges::All(12), .fit = true});
  list.Add<ScrollArea>().content = content;
  for (int row = 1; row <= kRows; ++row) {
    AddButton(Box(content, fmt::format("row{}", row), {}, {560, 80}), "ui/button_blue", tally,
              fmt::format("Row {}", row));
  }
}

void BuildShowcase(Scene& scene) {
  Object& root = scene.AddRoot("Showcase");
  root.Add<Image>(Color::Hex(0x3D5A80));
  // Must exist before AddControls and AddList, which bind their buttons to it.
  Tally& tally = root.Add<Tally>();
  AddTexts(root);
  AddWalker(root);
  AddControls(root, tally);
  AddList(root, tally);
}

}  // namespace

void RegisterShowcase(Stage& stage) {
  // The builder keeps a reference to the stage, so the stage must live as long as the builder can
  // be called.
  stage.RegisterScene(std::string(kLaunchScene), [&stage](Scene&) { stage.LoadScene("Showcase"); });
  stage.RegisterScene("Showcase", BuildShowcase);
}

}  // namespace lw::test
