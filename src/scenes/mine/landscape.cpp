// The sky and country above a mine, and the layers of rock that it is dug through.
#include <cmath>

#include "scenes/mine/mine_parts.h"
#include "views/mine/main_view.h"

namespace lw::mine {
namespace {

using namespace kit;

constexpr float kWidth = kScreenSize.x;
constexpr float kBottom = kScreenSize.y + MainView::kDeepestScroll;
constexpr float kLayerHeight = 2 * MainView::height;
constexpr int kFindKinds = 4;
constexpr Color kChalk = Color::Hex(0xFFE9A0, 0.35F);

struct Palette {
  Color cloud;
  // From the topsoil to the deepest rock.
  std::array<std::uint32_t, 5> rock;
};

const Palette& PaletteOf(MineType mine) {
  static constexpr std::array<Palette, kAllMines.size()> kPalettes{{
      {{}, {0x94613F, 0x6B4434, 0x5E5560, 0x3F3A52, 0x5A2626}},
      {{}, {0x7C93B2, 0x566E96, 0x3F6F86, 0x2F4470, 0x1E2548}},
      {Color::Hex(0xFFC9B8, 0.8F), {0xB8623F, 0x8F4034, 0x6E3444, 0x45283A, 0x6E1E1A}},
      {{}, {0xB39A68, 0x5F8378, 0x3C6A70, 0x2A4C6C, 0x1A2C50}},
      {Color::Hex(0xA58FE0, 0.45F), {0x5C4A8C, 0x47397A, 0x5A3070, 0x2E2C62, 0x1E1638}},
  }};
  return kPalettes.at(static_cast<std::size_t>(mine) - 1);
}

// Every other layer is a shade darker, so that the seams between them show.
Color RockColor(MineType mine, int layer) {
  const auto& rock = PaletteOf(mine).rock;
  const float along = static_cast<float>(layer) * kLayerHeight / (kBottom - kGround) * (rock.size() - 1);
  const auto upper = static_cast<std::size_t>(along);
  const Color from = Color::Hex(rock.at(upper));
  const Color to = Color::Hex(rock.at(upper + 1));
  const Vec3 mixed = Lerp(Vec3(from.r, from.g, from.b), Vec3(to.r, to.g, to.b), along - std::floor(along)) *
                     (layer % 2 == 0 ? 1 : 0.93F);
  return {mixed.x, mixed.y, mixed.z};
}

// Carries a cloud across the sky, and in again from the left.
class Wind : public Visual {
 public:
  Wind(float start, float speed) : start_(start), speed_(speed) {}

  void Adjust(Presentation& presentation) const override {
    const float width = object().size().x;
    const auto travelled = static_cast<float>(std::fmod(start_ + speed_ * GameTime(), kWidth + width));
    presentation.surface.toScreen.origin.x += travelled - width / 2;
  }

 private:
  float start_;
  float speed_;
};

// One to each floor, where its tunnel will hide it.
void AddFinds(Object& rock, MineType mine) {
  for (int floor = 1;; ++floor) {
    const float depth = kShaftsTop + 108 + MainView::height * static_cast<float>(floor);
    if (depth > kBottom) return;
    const auto across = static_cast<float>(260 + floor * 173 % 260);
    const std::string picture =
        floor % 2 == 0 ? Art("seam", mine) : "mine/find" + std::to_string(floor / 2 % kFindKinds);
    Picture(rock, "find", picture, Around(across, depth, 120, 90));
  }
}

// Shows a floor's outline until the offer of a new shaft has come down to it.
class ShownUntilOffered : public Visual {
 public:
  explicit ShownUntilOffered(int floor) : floor_(floor) {}

  void Adjust(Presentation& presentation) const override {
    if (floor_ <= ViewBase::mainView()->ShaftCount() + 1) presentation.surface.alpha = 0;
  }

 private:
  int floor_;
};

// The surveyor's marks for the shafts to come, so that the rock below the mine promises something.
void AddPlannedShafts(Object& rock) {
  for (int floor = 3; floor <= MainView::kMaxShafts; ++floor) {
    const float depth = kShaftsTop + 108 + MainView::height * static_cast<float>(floor - 1);
    Object& plan = Panel(rock, "plannedShaft", "mine/planned", Around(kRowsX - 78, depth, 536, 140)).object();
    plan.Add<Cull>();
    plan.Add<ShownUntilOffered>(floor);
    Picture(plan, "pickaxe", "Icon/icon_pickaxe", Right(30, 0, 60, 60)).color = kChalk;
    Label(plan, "floor", theme::Ink(48, Align::Left, kChalk), Left(30, 0, 90, 70))
        .SetText(std::to_string(floor));
  }
}

}  // namespace

void AddSky(Object& content, MineType mine) {
  Object& sky = Panel(content, "sky", Art("sky", mine), TopLeft(0, 0, kWidth, kGround)).object();
  sky.Add<Cull>();
  struct Cloud {
    float start, depth, width, speed;
  };
  for (const Cloud cloud : {Cloud{680, 215, 96, 5}, Cloud{90, 150, 110, 7}, Cloud{350, 250, 140, 9}}) {
    Image& image = Picture(sky, "cloud", "mine/cloud", Around(0, cloud.depth, cloud.width, cloud.width / 2));
    image.color = PaletteOf(mine).cloud;
    image.object().Add<Wind>(cloud.start, cloud.speed);
  }
  Panel(sky, "country", Art("country", mine), Bottom(0, 0, kWidth, 290));
}

void AddRock(Object& content, MineType mine) {
  Object& rock = Box(content, "rock", Around(0, 0));
  for (int layer = 0;; ++layer) {
    const float top = kGround + kLayerHeight * static_cast<float>(layer);
    if (top >= kBottom) break;
    auto& stone =
        Box(rock, "layer", TopLeft(0, top, kWidth, kLayerHeight)).Add<Image>(RockColor(mine, layer));
    stone.object().Add<Cull>(40.0F);
    if (layer > 0) Panel(stone.object(), "seam", "mine/stratum", Top(0, -38, kWidth, 40)).color = stone.color;
    Panel(stone.object(), "grain", "mine/grain", Inset()).tiled = true;
  }
  AddPlannedShafts(rock);
  AddFinds(rock, mine);
  Panel(rock, "turf", Art("turf", mine), TopLeft(0, kGround - 2, kWidth, 36));
}

}  // namespace lw::mine
