// The natural size of each sprite in pixels, for UI images that take their sprite's size.
// The renderer installs a lookup that reads the sprite files; until then sizes come from
// a table that code fills, and a sprite known to neither is 100 × 100.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {

class SpriteSizes {
 public:
  // The size of a sprite, or nullopt for a sprite the lookup does not know.
  using Lookup = std::function<std::optional<Vec2>(std::string_view sprite)>;

  static Vec2 Fallback() { return {100, 100}; }

  // Replaces the installed lookup; an empty function removes it. The number it hands back
  // names this installation for RemoveLookup.
  static int InstallLookup(Lookup lookup);
  // Removes the lookup of that installation, unless another has replaced it since.
  static void RemoveLookup(int installation);
  static void Register(std::string sprite, Vec2 size);
  // Removes the lookup and every registered size.
  static void Clear();

  // The installed lookup's answer, else the registered size, else the fallback.
  static Vec2 Of(std::string_view sprite);
};

}  // namespace engine
