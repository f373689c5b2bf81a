// The game's look in one place: colours, text styles, panel pictures, spacing and what lies above what.
#pragma once

#include <string_view>

#include "engine/render/text_style.h"

namespace lw::theme {

// ---- Colours

inline constexpr Color kWhite{};
inline constexpr Color kInk = Color::Hex(0x2B1A1F);
inline constexpr Color kFadedInk = Color::Hex(0x7A5A44);
inline constexpr Color kGain = Color::Hex(0x2A8A2E);
inline constexpr Color kWarning = Color::Hex(0xD23B3B);
inline constexpr Color kGold = Color::Hex(0xFFE066);
inline constexpr Color kNight = Color::Hex(0x171330);
// Dark enough for pure red to be read on it.
inline constexpr Color kDarkStrip = Color::Hex(0x07050E);
inline constexpr Color kDim = Color::Hex(0x120C24, 0.66F);

// Green buys or confirms, blue leads somewhere, amber stands out, red closes or sells, purple plays an ad.
enum class Tint { Green, Blue, Amber, Red, Purple, Grey };

// ---- Text

inline constexpr float kTitleSize = 34;
inline constexpr float kHeadingSize = 29;
inline constexpr float kBodySize = 25;
inline constexpr float kSmallSize = 20;

// White with a dark rim: for buttons, pictures and anything dark. A view may tint it.
constexpr TextStyle Outlined(float size = kBodySize, Align align = Align::Center, Color color = kWhite) {
  return {.size = size, .color = color, .outline = size * 0.11F, .outlineColor = kInk, .align = align};
}

// For paper. Pass `kWhite` when the view sets the colour itself, because its colour multiplies this one.
constexpr TextStyle Ink(float size = kBodySize, Align align = Align::Center, Color color = kInk) {
  return {.size = size, .color = color, .align = align};
}

constexpr TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

// ---- Panels, all nine-sliced

inline constexpr std::string_view kFrame = "ui/frame";    // Wood around paper: a dialog.
inline constexpr std::string_view kRow = "ui/row";        // A shade darker than paper, without a rim.
inline constexpr std::string_view kCard = "ui/card";      // Raised from the paper, with a rim and a lip.
inline constexpr std::string_view kWell = "ui/well";      // Sunk into the paper.
inline constexpr std::string_view kPill = "ui/pill";      // Dark and round, behind a counter.
inline constexpr std::string_view kBar = "ui/bar";        // The strips at the top and bottom of the screen.
inline constexpr std::string_view kRibbon = "ui/ribbon";  // Behind the heading of a section.
inline constexpr std::string_view kBlank = "ui/blank";    // White and rounded, to be tinted.

inline constexpr std::string_view kCoinIcon = "Icon/icon_currency";
inline constexpr std::string_view kDiamondIcon = "Icon/icon_diamond";

// ---- Spacing

inline constexpr float kGap = 12;
inline constexpr float kTopBarHeight = 90;
inline constexpr float kBottomBarHeight = 116;
inline constexpr float kButtonHeight = 80;
inline constexpr float kPriceButtonHeight = 100;
// The largest dialog that leaves the counters above it and a banner below it in sight.
inline constexpr Vec2 kLargestDialog{672, 1030};

// ---- Sorting orders

namespace order {
inline constexpr int kMine = 0;
inline constexpr int kHud = 3;
inline constexpr int kDialogs = 5;
inline constexpr int kTutorialDim = 10;
inline constexpr int kTutorialTarget = 11;
inline constexpr int kTutorialHand = 12;
inline constexpr int kEffects = 15;
inline constexpr int kServices = 20;
}  // namespace order

}  // namespace lw::theme
