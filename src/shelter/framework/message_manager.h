// The one-line box in which the shelter shows short notices.
#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lw::shelter {

class UIMessageManager : public Component {
 public:
  Handle<Object> _TransformBonusHud;  // The box's root, inactive until there is a notice.
  Handle<Text> _MessageText;

  void Init() {}
  void EnableHud();
  void Close();
  void SetMessage(std::string_view text);
};

// Must stand on an object that stays active, not on the box itself.
class MessageManager : public Singleton<MessageManager> {
 public:
  Handle<UIMessageManager> _UiMessageManager;

  // The box stays for one to two seconds after the last notice.
  void ShowMessage(std::string_view text);
  void EnableHud() { _UiMessageManager->EnableHud(); }
  void DisableHud() { _UiMessageManager->Close(); }

 protected:
  void OnCreate() override;

 private:
  Routine ShowWhileOwed();

  float _TimeDisable = 0;  // Seconds of display still owed.
  RoutineId showing_;
};

inline namespace MessageManagerExtension {
// Does nothing when the scene has no message box.
void ShowMessage(std::string_view message);
}  // namespace MessageManagerExtension

}  // namespace lw::shelter
