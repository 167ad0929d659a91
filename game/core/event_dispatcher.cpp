#include "game/core/event_dispatcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace inkwall {

EventDispatcher* EventDispatcher::CurrentIn(const engine::Scene& scene) {
  const InUse* inUse = scene.FindLocal<InUse>();
  EventDispatcher* bus = inUse ? inUse->s_instance.get() : nullptr;
  return bus && !bus->object().destroyed() ? bus : nullptr;
}

EventDispatcher* EventDispatcher::Current() {
  const engine::Scene* scene = engine::Scene::Active();
  return scene ? CurrentIn(*scene) : nullptr;
}

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* bus = Current()) return *bus;
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) throw std::logic_error("EventDispatcher::Instance: no active scene to create the bus in");
  auto& bus = scene->CreateObject("Singleton - EventDispatcher").AddComponent<EventDispatcher>();
  // Set here as well as in Awake: inside a template build the new bus wakes later.
  scene->Local<InUse>().s_instance = bus.HandleOf<EventDispatcher>();
  return bus;
}

bool EventDispatcher::HasInstance() { return Current() != nullptr; }

void EventDispatcher::Awake() {
  EventDispatcher* current = CurrentIn(scene());
  if (current && current != this) {
    // A second bus removes itself; when it shares the object of the bus in use, only
    // the component goes, so that the bus in use survives.
    if (&current->object() == &object())
      scene().Destroy(*this);
    else
      scene().Destroy(object());
    return;
  }
  scene().Local<InUse>().s_instance = HandleOf<EventDispatcher>();
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
  _listeners[eventID].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) {
    engine::Log::Info(fmt::format("No listeners for this event : {}-->", EventIDName(eventID)));
    return;
  }
  if (entry->second.empty()) {
    engine::Log::Info(
        fmt::format("PostEvent {}, but no listener remain, Remove this key", EventIDName(eventID)));
    _listeners.erase(entry);
    return;
  }
  // A copy: a callback may change the registrations, or destroy the bus.
  const std::vector<EventCallback> chain = entry->second;
  for (const EventCallback& callback : chain) callback(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
  auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) return;
  auto& chain = entry->second;
  auto last = std::find(chain.rbegin(), chain.rend(), callback);
  if (last != chain.rend()) chain.erase(std::next(last).base());
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

}  // namespace inkwall
