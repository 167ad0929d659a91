/*
 * Answers a sprite's natural size from an installed function first, then from a table, then from a
 * fixed fallback. Both sources are function-local statics, built on first use, so other static
 * initialisers may already call in.
 */
#include "engine/render/sprite_sizes.h"

#include <map>

namespace engine {
namespace {

struct Installed {
  SpriteSizes::Lookup lookup;
  int installation = 0;  // counts up from 1 with every installation
};

Installed& InstalledLookup() {
  static Installed installed;
  return installed;
}

std::map<std::string, Vec2, std::less<>>& RegisteredSizes() {
  static std::map<std::string, Vec2, std::less<>> sizes;
  return sizes;
}

}  // namespace

int SpriteSizes::InstallLookup(Lookup lookup) {
  Installed& installed = InstalledLookup();
  installed.lookup = std::move(lookup);
  return ++installed.installation;
}

// Installing A gives 1 and B then gives 2, so a late removal of 1 leaves B in place.
void SpriteSizes::RemoveLookup(int installation) {
  Installed& installed = InstalledLookup();
  if (installed.installation == installation) installed.lookup = nullptr;
}

void SpriteSizes::Register(std::string sprite, Vec2 size) { RegisteredSizes()[std::move(sprite)] = size; }

// The installation count is kept, so a number from before the clearing cannot match a later
// lookup.
void SpriteSizes::Clear() {
  InstalledLookup().lookup = nullptr;
  RegisteredSizes().clear();
}

Vec2 SpriteSizes::Of(std::string_view sprite) {
  if (const Lookup& lookup = InstalledLookup().lookup)
    if (std::optional<Vec2> size = lookup(sprite)) return *size;
  // A lookup that answers nullopt also lands here.
  const auto& sizes = RegisteredSizes();
  if (auto it = sizes.find(sprite); it != sizes.end()) return it->second;
  return Fallback();
}

}  // namespace engine
