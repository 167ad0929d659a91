// Short forms of the event bus calls for any component: the component is only there to
// read like a call on itself; every call goes to EventDispatcher::Instance().
#pragma once

#include <any>

#include "engine/core/component.h"
#include "game/core/event_callback.h"
#include "game/core/event_id.h"

namespace inkwall {

// Each call creates the bus if none is in use.
class EventDispatcherExtension {
 public:
  static void RegisterListener(const engine::Component& self, EventID eventID, EventCallback callback);
  static void PostEvent(const engine::Component& self, EventID eventID, const std::any& param);
  // Posts with an empty parameter.
  static void PostEvent(const engine::Component& self, EventID eventID);
  static void RemoveListener(const engine::Component& self, EventID eventID, const EventCallback& callback);
};

}  // namespace inkwall
