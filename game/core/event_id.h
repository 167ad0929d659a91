// The identifiers of the event bus's events. Only StartDraw is posted (when a stroke
// begins); the others are reserved.
#pragma once

#include <string>

namespace inkwall {

enum class EventID { None = 0, OnDrawComplete = 1, FreezePlayer = 2, StartDraw = 3 };

// The enumerator's name ("StartDraw"), as the bus writes it in its log lines; the number
// for a value that names no enumerator.
std::string EventIDName(EventID id);

}  // namespace inkwall
