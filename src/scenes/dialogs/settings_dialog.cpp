/*
 * Builds the settings window from rows that share one layout. AddSettingsDialog describes a row in
 * a Switch, SwitchRow builds it, and the image it returns goes to the view, which can then change
 * the picture of the toggle.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services.h"
#include "views/dialogs/setting_view.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;

constexpr float kRowHeight = 100;

struct Switch {
  std::string name;
  std::string_view icon;
  std::string_view key;
  void (SettingView::*flip)();
};

Image& SwitchRow(Object& body, int position, SettingView& view, const Switch& entry) {
  // Rows are stacked by position: row 0 starts at 6, and row 1 at 106 plus kGap. Two rows with the
  // same position would cover each other.
  const float gap = 6 + static_cast<float>(position) * (kRowHeight + kGap);
  Object& row = Panel(body, std::string(entry.key), kRow, Top(0, gap, 540, kRowHeight)).object();
  Picture(row, "icon", entry.icon, Left(20, 0, 64, 64));
  Caption(row, entry.key, Ink(kHeadingSize, Align::Left), Left(104, 0, 280, 60));
  Image& toggle = Picture(row, entry.name, "", Right(20, 0, 124, 68));
  // Just the toggle is tappable, not the whole row, and the method to call comes from the entry.
  Tappable(toggle).Calls(view, entry.flip);
  return toggle;
}

}  // namespace

void AddSettingsDialog(MainScene& main) {
  Object& window = main.AddWindow("settingView");
  const DialogParts dialog = Dialog(window, "SettingsTitle", {612, 550});
  auto& view = window.Add<SettingView>();

  view.soundBtnImg = SwitchRow(
      dialog.body, 0, view, {"soundBtnImg", "Icon/icon_sound", "SettingsSound", &SettingView::SoundBtnClick});
  view.musicBtnImg = SwitchRow(
      dialog.body, 1, view, {"musicBtnImg", "Icon/icon_music", "SettingsMusic", &SettingView::MusicBtnClick});

  AddNativeAdPanel(dialog.body);

  const auto [usual, twin] = TwinCloseButtons(dialog);
  view.closebutton1 = usual->Calls(view, &SettingView::Close).object();
  view.closebutton2 = twin->Calls(view, &SettingView::Close).object();
  main.views.settingView = window;
}

}  // namespace lw
