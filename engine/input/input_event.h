// One scripted input action at a moment of game time, as read from an input script;
// the frame loop hands these to the pointer and keyboard as if a player had made them.
#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {

enum class InputEventKind { Down, Move, Up, Key, Tap, Focus, Minimise, Restore };

struct InputEvent {
  double time = 0;  // game seconds
  InputEventKind kind = InputEventKind::Down;
  Vec2 position{0, 0};   // world units, for Down and Move
  std::string name;      // the key for Key, the object for Tap
  bool keyDown = false;  // for Key: pressed (true) or released (false); for Focus: in (true) or out
  int line = 0;          // where it came from, for messages about it
};

}  // namespace engine
