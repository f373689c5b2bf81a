// The shelter's event bus. Subscribers run at once, in the order of their registration; each belongs to a
// component, by which it is removed and with which it ends.
#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "core/singleton.h"
#include "shelter/framework/action_enums.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

using ActionParam = std::variant<std::monostate, int, ObjCate>;
using ActionCallback = std::function<void(ActionParam)>;

class ActionEventDispatcher : public Singleton<ActionEventDispatcher> {
 public:
  ActionEventDispatcher& RegisterEvent(Component& owner, ActionID actionID, ActionCallback callback);
  // Removes the owner's latest registration for the event.
  ActionEventDispatcher& RemoveEvent(Component& owner, ActionID actionID);
  // Reaches those who were registered when the post began.
  ActionEventDispatcher& PostEvent(ActionID actionID, ActionParam param = {});
  void Clear() { _PoolEvent.clear(); }

 private:
  struct Subscriber {
    Handle<Component> owner;
    ActionCallback callback;
  };

  std::map<std::string_view, std::vector<Subscriber>> _PoolEvent;
};

// The same operations on the scene's dispatcher. Without one they do nothing and answer null.
inline namespace ActionManagerExtension {
ActionEventDispatcher* RegisterActionEvent(Component& owner, ActionID actionID, ActionCallback callback);
ActionEventDispatcher* RemoveActionEvent(Component& owner, ActionID actionID);
ActionEventDispatcher* PostActionEvent(ActionID actionID, ActionParam param = {});
}  // namespace ActionManagerExtension

}  // namespace lw::shelter
