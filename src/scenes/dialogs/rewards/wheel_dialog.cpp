/*
 * Builds the window of the prize wheel. AddWheel lays the sectors out on a face that turns inside
 * a still rim, hub and pointer, and hands back just the face, which becomes the view's dialImg.
 * PointerFlick reads the rotation of that face on each frame, so the pointer follows a spin
 * without the view having to drive it. AddWheelDialog then sets a paid button and an ad button
 * below the wheel, and both call into DialView.
 */
#include <cmath>

#include "core/numbered.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services.h"
#include "views/dialogs/rewards/dial_view.h"
#include "views/dialogs/rewards/wheel_sectors.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWheelSide = 560;

// Leans the pointer as the peg between two sectors passes under it.
class PointerFlick : public Component {
 public:
  explicit PointerFlick(Object& wheel) : wheel_(wheel) {}

 private:
  static constexpr float kReach = 12;
  static constexpr float kLean = -26;

  void OnFrame() override {
    // Whole sector steps bring the middle of a sector under the pointer, so the peg between two
    // sectors is there half a step later. This is the distance from that point in degrees.
    const float fromPeg = std::abs(std::fmod(wheel_->rotation().z, kSectorDegrees) - kSectorDegrees / 2);
    // The lean fades evenly with the distance: -26 at the peg, -13 at 6 degrees and 0 from 12
    // degrees on, where max keeps it from swinging the other way.
    object().SetRotation(kLean * std::max(0.0F, 1 - fromPeg / kReach));
  }

  Handle<Object> wheel_;
};

void AddPrize(Object& slice, const WheelSector& sector) {
  const auto picture = [&slice](std::string_view path, float side) {
    Picture(slice, "picture", path, At(0, 176, side, side));
  };
  const auto caption = [&slice](std::string_view key) -> Text& {
    return Caption(slice, key, Outlined(26), At(0, 110, 104, 38));
  };
  switch (sector.prize) {
    case WheelSector::Prize::Boost:
      picture(Numbered("Icon/icon_boost", sector.multiple()), 100);
      caption("WheelBoost");
      break;
    case WheelSector::Prize::Chest:
      picture("chest/chest_0", 124);
      caption("WheelChest");
      break;
    case WheelSector::Prize::Coins:
      picture("rewards/coins", 104);
      caption("WheelCoins");
      break;
    case WheelSector::Prize::Diamonds:
      // The switch of pictures comes above 10, so a prize of exactly 10 still shows diamonds_2.
      picture(sector.value > 10 ? "rewards/diamonds_4" : "rewards/diamonds_2", 124);
      caption("").SetText("x" + std::to_string(sector.value));
      break;
  }
}

// Returns the part that turns.
Object& AddWheel(Object& parent, const Place& place) {
  Object& wheel = Box(parent, "wheel", place);
  Object& face = Picture(wheel, "dialImg", "rewards/wheel_face", Inset()).object();
  for (int sector = 0; sector < std::ssize(kWheelSectors); ++sector) {
    Object& slice = Box(face, Numbered("sector", sector), {});
    // The slice is turned back by its own angle, so turning the face by SectorAngle(sector) brings
    // it upright under the pointer. Its picture and caption are placed upwards from its middle and
    // turn with it.
    slice.SetRotation(-SectorAngle(sector));
    AddPrize(slice, kWheelSectors.at(sector));
  }
  Picture(wheel, "rim", "rewards/wheel_rim", Inset());
  Picture(wheel, "hub", "rewards/wheel_hub", Sized(120, 120))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Throb, 0.04F, 1.6F);
  Picture(wheel, "pointer", "rewards/wheel_pointer", At(0, kWheelSide / 2 - 10, 72, 112))
      .object()
      .Add<PointerFlick>(face);
  return face;
}

}  // namespace

void AddWheelDialog(MainScene& main) {
  Object& window = main.AddWindow("dial");
  const DialogParts dialog = Dialog(window, "WheelTitle", kLargestDialog);
  auto& view = window.Add<DialView>();
  Object& body = dialog.body;

  Panel(body, "stage", "rewards/wheel_stage", Top(0, 0, 600, 608));
  view.dialImg = AddWheel(body, Top(0, 26, kWheelSide, kWheelSide));

  const PricedButton paid = PriceButton(body, "btn1", Tint::Green, "WheelSpin", kDiamondIcon,
                                        TopLeft(30, 620, 250, kPriceButtonHeight));
  paid.price.SetText(std::to_string(view.price));
  view.btn1 = paid.button.Calls(view, &DialView::Dial);
  view.btn2 = AdButton(body, "btn2", "WheelFreeSpin", TopRight(30, 620, 276, kPriceButtonHeight))
                  .button.Calls(view, &DialView::DialAD);
  AddNativeAdPanel(body);

  const auto [usual, twin] = TwinCloseButtons(dialog);
  view.closebutton1 = usual->Calls(view, &DialView::Close).object();
  view.closebutton2 = twin->Calls(view, &DialView::Close).object();
  main.views.dial = window;
}

}  // namespace lw
