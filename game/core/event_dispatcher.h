// The scene's event bus: components announce a moment of play by EventID with one untyped
// parameter, and every callback registered for it runs, in registration order.
#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/event_callback.h"
#include "game/core/event_id.h"

namespace inkwall {

// The bus lives on a scene object of the active scene, created on first use and not kept
// across scene loads. Destroying it drops every registration, which live in the
// component, and empties the instance handle; the next use creates a fresh, empty bus.
// Each scene has a bus of its own: what a level built apart (a preview) registers or posts
// never reaches the game's. Main thread only.
class EventDispatcher : public engine::Component {
 public:
  // The bus in use, created (object "Singleton - EventDispatcher") when there is none.
  // Throws std::logic_error when there is neither a bus nor an active scene.
  static EventDispatcher& Instance();
  // Whether a bus is in use, without creating one (for code that runs at tear-down).
  static bool HasInstance();

  // The same callback registered twice runs twice.
  void RegisterListener(EventID eventID, EventCallback callback);
  // Runs the callbacks registered for the event, before returning. The chain is read
  // once, before the first callback: callbacks that register or remove listeners
  // change later posts, not this one.
  void PostEvent(EventID eventID, const std::any& param);
  // Removes the last registration of that callback; unknown callbacks are ignored.
  void RemoveListener(EventID eventID, const EventCallback& callback);
  void ClearAllListener();

  void Awake() override;

 private:
  // The bus in use in the scene, or nullptr; a bus whose object is already marked for
  // destruction no longer counts, so that what registers after it goes to its successor.
  static EventDispatcher* CurrentIn(const engine::Scene& scene);
  // The one in the active scene.
  static EventDispatcher* Current();
  // What a scene keeps of its bus.
  struct InUse {
    engine::Handle<EventDispatcher> s_instance;
  };

  // An entry may stay with an empty chain after its last callback was removed; the
  // next post of that event reports it and drops the entry.
  std::map<EventID, std::vector<EventCallback>> _listeners;
};

}  // namespace inkwall
