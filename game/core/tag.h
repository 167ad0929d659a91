// The tags that level objects carry so that others recognise them on contact. Tags are
// compared case-sensitively with these literals.
#pragma once

#include <string_view>

namespace inkwall {

// string_view rather than const char*, so that comparing two tags compares their text.
struct Tag {
  static constexpr std::string_view PLAYER = "player";
  static constexpr std::string_view WALL = "Wall";
  static constexpr std::string_view ENEMY = "enemy";
  static constexpr std::string_view DRAWING_OBJECT = "drawingobject";
  static constexpr std::string_view BEE = "bee";
  static constexpr std::string_view DOGE = "doge";
  static constexpr std::string_view MOUSE_DRAW = "mousedraw";
  static constexpr std::string_view THORN = "thorn";
  static constexpr std::string_view BOMB = "bomb";
  static constexpr std::string_view SPIDER = "spider";
  // Carried by level content; no component reacts to them.
  static constexpr std::string_view SHIELD = "shield";
  static constexpr std::string_view THIEF = "thief";
  static constexpr std::string_view CAN_DRAW = "candraw";
  static constexpr std::string_view ICE = "ice";
  static constexpr std::string_view WATER = "water";
};

}  // namespace inkwall
