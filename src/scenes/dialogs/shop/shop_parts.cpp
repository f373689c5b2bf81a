#include "scenes/dialogs/shop/shop_parts.h"

#include "scenes/kit/kit.h"

namespace lw {

using namespace kit;
using namespace theme;

void Awning(Object& body, std::string_view picture) { Panel(body, "awning", picture, Top(0, -10, 640, 76)); }

void Rays(Object& parent, Color color, const Place& place) {
  Image& rays = Picture(parent, "rays", "fx/rays", place);
  rays.color = color;
  rays.object().Add<IdleMotion>(IdleMotion::Kind::Spin, 360.0F, 24.0F);
}

Object& PriceTag(Object& tile, std::string name, Tint tint) {
  return Panel(tile, std::move(name), Tinted("ui/button_", tint), Bottom(0, 14, 162, 54)).object();
}

}  // namespace lw
