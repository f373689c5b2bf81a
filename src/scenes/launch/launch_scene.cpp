#include "scenes/launch/launch_scene.h"

#include "data/load_launch_interstital_ad.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services.h"
#include "services/tavo_ad_manager.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

// Holds the loader back until the time check has ended. A mine that opened before then would take the clock
// for unchecked, and offer no offline earnings.
class LaunchGate : public Component {
 public:
  explicit LaunchGate(Object& loader) : loader_(loader) {}

 private:
  static constexpr float kPatience = 2;

  void OnFrame() override {
    waited_ += DeltaTime();
    if (TavoAdManager::instance()->HasTimeCheckEnded() || waited_ >= kPatience) loader_->SetActive(true);
  }

  Handle<Object> loader_;
  float waited_ = 0;
};

}  // namespace

void BuildLaunch(Scene& scene) {
  AddServices(scene);
  Object& root = scene.AddRoot("Launch");
  Panel(root, "picture", "textures/launch", Inset());
  Picture(root, "logo", "textures/logo", Top(0, 130, 660, 300));
  Caption(root, "LaunchTagline", Outlined(kTitleSize), Top(0, 430, 600, 56));
  Caption(root, "LaunchLoading", Outlined(kHeadingSize), Bottom(0, 110, 600, 50));

  Object& loader = root.AddChild("loader").SetActive(false);
  loader.Add<LoadLaunchInterstitalAd>();
  root.Add<LaunchGate>(loader);
}

}  // namespace lw
