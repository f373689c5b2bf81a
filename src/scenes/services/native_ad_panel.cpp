/*
 * Builds the panel that shows a native ad inside another window. The NativeAds component sits on
 * the panel and is handed the picture, texts and star image it has to fill, while a collider over
 * the picture reports taps to that same component. The placeholder is made first, so it lies
 * beneath the content.
 */
#include "engine/render/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/services/screens.h"
#include "scenes/services/services.h"
#include "services/native_ads.h"
#include "services/native_ads_box_collider.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

// The collider is sized for a whole dialog. Scaled down to the picture, it stays clear of every button.
void AddTapWatcher(Object& picture, NativeAds& ads) {
  Object& area = picture.AddChild(NativeAdsBoxCollider::kColliderName);
  // The child is scaled by the picture's size over the covering size: a picture a quarter as wide
  // gets a scale of 0.25 in x.
  area.SetScale(Vec3(picture.size(), 1) / NativeAdsBoxCollider::kCoveringSize);
  area.Add<BoxCollider>();
  area.Add<NativeAdsBoxCollider>().nativeAds = ads;
}

}  // namespace

Object& AddNativeAdPanel(Object& parent, const Place& place) {
  Object& panel = Panel(parent, "nativeAd", kRow, place).object();
  Picture(panel, "placeholder", "Icon/icon_pickaxe", Sized(96, 96)).color = kWhite.WithAlpha(0.2F);
  auto& ads = panel.Add<NativeAds>();
  Object& content = Panel(panel, "rootTrans", kCard, Inset()).object();
  ads.rootTrans = content;

  // The picture is a square 32 less than the content's height: 168 for a height of 200. The words
  // then start at 168 + 28 = 196, 14 past the picture's right edge.
  const float side = content.size().y - 32;
  ads.img_mainAds = Picture(content, "img_mainAds", "", Left(14, 2, side, side));
  AddAdMark(ads.img_mainAds->object());
  AddTapWatcher(ads.img_mainAds->object(), ads);

  Object& words = Box(content, "words", Inset({side + 28, 14, 16, 20}));
  const float width = words.size().x;
  ads.img_icon = Picture(words, "img_icon", "", TopLeft(0, 0, 44, 44));
  ads.t_title = Label(words, "t_title", Ink(kHeadingSize, Align::Left), TopLeft(52, 0, width - 52, 44));
  ads.t_des = Label(words, "t_des", Wrapped(Ink(kSmallSize, Align::Left, kFadedInk)), Inset({0, 46, 0, 58}));
  Object& stars = Panel(words, "stars", "ads/stars_empty", BottomLeft(0, 28, 130, 26)).object();
  // The full stars fill the same rectangle as the empty ones, so both rows line up.
  ads.rateImage = Panel(stars, "rateImage", "ads/stars_full", Inset());
  ads.t_price =
      Label(words, "t_price", Ink(kSmallSize, Align::Right, kGain), BottomRight(0, 28, width - 140, 28));
  ads.t_install = Label(words, "t_install", Ink(kSmallSize, Align::Left), BottomLeft(0, 0, width, 26));
  return panel;
}

}  // namespace lw
