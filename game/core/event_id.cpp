/*
 * Turns an event identifier into text; the switch has no default, so compilers can warn when a new
 * enumerator lacks a case.
 */
#include "game/core/event_id.h"

namespace inkwall {

std::string EventIDName(EventID id) {
  switch (id) {
    case EventID::None:
      return "None";
    case EventID::OnDrawComplete:
      return "OnDrawComplete";
    case EventID::FreezePlayer:
      return "FreezePlayer";
    case EventID::StartDraw:
      return "StartDraw";
  }
  return std::to_string(static_cast<int>(id));
}

}  // namespace inkwall
