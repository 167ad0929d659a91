/*
 * Forwards each call to the bus in use, fetched anew every time, so callers hold no reference that
 * could outlive a bus. The component argument is unnamed and never read.
 */
#include "game/core/event_dispatcher_extension.h"

#include "game/core/event_dispatcher.h"

namespace inkwall {

void EventDispatcherExtension::RegisterListener(const engine::Component&, EventID eventID,
                                                EventCallback callback) {
  EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::PostEvent(const engine::Component&, EventID eventID, const std::any& param) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

// The empty std::any has no value: a callback can test has_value(), and a by-value any_cast on it
// throws.
void EventDispatcherExtension::PostEvent(const engine::Component&, EventID eventID) {
  EventDispatcher::Instance().PostEvent(eventID, std::any());
}

void EventDispatcherExtension::RemoveListener(const engine::Component&, EventID eventID,
                                              const EventCallback& callback) {
  EventDispatcher::Instance().RemoveListener(eventID, callback);
}

}  // namespace inkwall
