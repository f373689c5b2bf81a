/*
 * Assembles a modal window in layers: the animation, a dimming backdrop, then the frame with its
 * body, title and close button, which `Dialog` hands back in one struct.
 */
#include "scenes/kit/dialog.h"

#include "views/win_animation.h"

namespace lw::kit {
namespace {

constexpr float kTitleHeight = 78;
constexpr float kCloseSide = 68;
constexpr float kDimOverCounters = 0.12F;

Place CloseCorner() { return TopRight(-10, -22, kCloseSide, kCloseSide); }

class CoversScreen : public Visual {
 public:
  void Adjust(Presentation& presentation) const override {
    Surface& surface = presentation.surface;
    // Replaces the transform inherited from the window, so the backdrop keeps covering the screen
    // while the window scales.
    surface.toScreen = {.origin = {kScreenSize / 2.0F, 0}};
    // The parent must be the window itself, as its scale sets the fade: 0.4 draws at 40%, and 1.1
    // counts as 1.
    surface.alpha *= std::clamp(object().parent()->scale().x, 0.0F, 1.0F);
  }
};

}  // namespace

Object& Backdrop(Object& window) {
  Object& backdrop = Box(window, "backdrop", Sized(kScreenSize.x, kScreenSize.y));
  backdrop.Add<CoversScreen>();
  backdrop.Add<Image>(theme::kDim).catchesTaps = true;
  return backdrop;
}

void BackdropBelowCounters(Object& window) {
  Object& backdrop = Backdrop(window);
  // The whole screen gets a light dim, and the shade adds the full one below the top bar.
  backdrop.Get<Image>()->color.a = kDimOverCounters;
  Box(backdrop, "shade", Inset({0, theme::kTopBarHeight, 0, 0})).Add<Image>(theme::kDim);
}

DialogParts Frame(Object& parent, std::string_view titleKey, Vec2 size) {
  Image& wood = Panel(parent, "frame", theme::kFrame, At(0, -14, size.x, size.y));
  wood.catchesTaps = true;
  Object& frame = wood.object();
  Object& body = Box(frame, "body", Inset(kFrameMargins));

  // Keeps room for the close button on both sides, not just on its own, as the title is centred.
  const float titleWidth = std::min(460.0F, size.x - 2 * (kCloseSide + theme::kGap));
  Object& plate = Panel(frame, "title", "ui/button_amber", Top(0, -32, titleWidth, kTitleHeight)).object();
  Text& title = Caption(plate, titleKey, theme::Outlined(theme::kTitleSize), Inset({18, 4, 18, 12}));
  return {frame, body, title, CloseButton(frame, "btnClose", CloseCorner())};
}

DialogParts Dialog(Object& window, std::string_view titleKey, Vec2 size) {
  window.Add<WinAnimation>();
  BackdropBelowCounters(window);
  return Frame(window, titleKey, size);
}

std::array<Handle<Button>, 2> TwinCloseButtons(const DialogParts& dialog) {
  return {Named(dialog.close, "closebutton1"), CloseButton(dialog.frame, "closebutton2", CloseCorner())};
}

}  // namespace lw::kit
