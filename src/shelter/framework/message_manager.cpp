/*
 * Shows a notice in a box that grows into view and closes by itself once no display time is owed.
 */
#include "shelter/framework/message_manager.h"

#include "engine/anim/tween.h"

namespace lw::shelter {
namespace {

constexpr float kGrowSeconds = 0.6F;

}  // namespace

void UIMessageManager::EnableHud() {
  if (!_TransformBonusHud) return;
  _TransformBonusHud->SetActive(true).SetScale(0);
  tween::Scale(*_TransformBonusHud, 1, kGrowSeconds).Eased(Ease::OutBack);
}

void UIMessageManager::Close() {
  if (_TransformBonusHud) _TransformBonusHud->SetActive(false);
}

void UIMessageManager::SetMessage(std::string_view text) {
  if (_MessageText) _MessageText->SetText(text);
}

void MessageManager::OnCreate() {
  Singleton::OnCreate();
  _UiMessageManager->Init();
}

void MessageManager::ShowMessage(std::string_view text) {
  _UiMessageManager->SetMessage(text);
  // Set rather than added to, so a burst of notices does not pile up time; a later one replaces
  // the text.
  _TimeDisable = 1;
  if (!showing_.Running()) showing_ = Start(ShowWhileOwed());
}

Routine MessageManager::ShowWhileOwed() {
  EnableHud();
  while (_TimeDisable > 0) {
    // Taken off before the wait, so a notice that arrives during it buys another full second.
    _TimeDisable -= 1;
    co_await Seconds(1);
  }
  DisableHud();
}

void MessageManagerExtension::ShowMessage(std::string_view message) {
  if (MessageManager* box = MessageManager::Instance()) box->ShowMessage(message);
}

}  // namespace lw::shelter
