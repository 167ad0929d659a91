#include "engine/render/sprite_sizes.h"

#include <map>

namespace engine {
namespace {

SpriteSizes::Lookup& InstalledLookup() {
  static SpriteSizes::Lookup lookup;
  return lookup;
}

std::map<std::string, Vec2, std::less<>>& RegisteredSizes() {
  static std::map<std::string, Vec2, std::less<>> sizes;
  return sizes;
}

}  // namespace

void SpriteSizes::InstallLookup(Lookup lookup) { InstalledLookup() = std::move(lookup); }

void SpriteSizes::Register(std::string sprite, Vec2 size) { RegisteredSizes()[std::move(sprite)] = size; }

void SpriteSizes::Clear() {
  InstalledLookup() = nullptr;
  RegisteredSizes().clear();
}

Vec2 SpriteSizes::Of(std::string_view sprite) {
  if (const Lookup& lookup = InstalledLookup())
    if (std::optional<Vec2> size = lookup(sprite)) return *size;
  const auto& sizes = RegisteredSizes();
  if (auto it = sizes.find(sprite); it != sizes.end()) return it->second;
  return fallback();
}

}  // namespace engine
