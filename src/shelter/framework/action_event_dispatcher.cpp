/*
 * Keeps one list of subscribers for each event name and calls them synchronously from PostEvent.
 * Subscribers whose owner is gone are skipped by a post and swept out at the next registration for
 * the same event. The free functions look up the dispatcher on each call and forward to it.
 */
#include "shelter/framework/action_event_dispatcher.h"

#include <algorithm>

namespace lw::shelter {

using ActionEnums::GetActionString;

ActionEventDispatcher& ActionEventDispatcher::RegisterEvent(Component& owner, ActionID actionID,
                                                            ActionCallback callback) {
  auto& subscribers = _PoolEvent[GetActionString(actionID)];
  // Without this sweep the list would grow as components come and go.
  std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
  subscribers.push_back({owner, std::move(callback)});
  return *this;
}

ActionEventDispatcher& ActionEventDispatcher::RemoveEvent(Component& owner, ActionID actionID) {
  auto& subscribers = _PoolEvent[GetActionString(actionID)];
  // Searches from the back to find the latest entry. A component that registered twice for an
  // event must therefore remove twice.
  const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(),
                                   [&owner](const Subscriber& entry) { return entry.owner.get() == &owner; });
  // The base of a reverse iterator lies one past its element, hence the step back.
  if (latest != subscribers.rend()) subscribers.erase(std::prev(latest.base()));
  return *this;
}

ActionEventDispatcher& ActionEventDispatcher::PostEvent(ActionID actionID, ActionParam param) {
  // A copy, because a subscriber may register or remove.
  for (const Subscriber& subscriber : std::vector(_PoolEvent[GetActionString(actionID)])) {
    // Tested just before each call, since an earlier callback may have ended this owner. One that
    // is removed during the post is still called while its owner lives.
    if (subscriber.owner) subscriber.callback(param);
  }
  return *this;
}

inline namespace ActionManagerExtension {

ActionEventDispatcher* RegisterActionEvent(Component& owner, ActionID actionID, ActionCallback callback) {
  ActionEventDispatcher* bus = ActionEventDispatcher::Instance();
  return bus ? &bus->RegisterEvent(owner, actionID, std::move(callback)) : nullptr;
}

ActionEventDispatcher* RemoveActionEvent(Component& owner, ActionID actionID) {
  ActionEventDispatcher* bus = ActionEventDispatcher::Instance();
  return bus ? &bus->RemoveEvent(owner, actionID) : nullptr;
}

ActionEventDispatcher* PostActionEvent(ActionID actionID, ActionParam param) {
  ActionEventDispatcher* bus = ActionEventDispatcher::Instance();
  return bus ? &bus->PostEvent(actionID, param) : nullptr;
}

}  // namespace ActionManagerExtension
}  // namespace lw::shelter
