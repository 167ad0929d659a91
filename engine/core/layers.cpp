/*
 * Maps layer names to indices through one table shared by the whole program, in which an empty
 * string marks a free slot and a declared name keeps its index.
 */
#include "engine/core/layers.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& names() {
  static std::array<std::string, Layers::kCount> n = [] {
    std::array<std::string, Layers::kCount> init;
    init[0] = "Default";
    return init;
  }();
  return n;
}

}  // namespace

std::optional<int> Layers::Declare(std::string_view name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& n = names();
  // The lowest free slot wins: with only "Default" at 0, the first new name gets 1.
  for (int i = 0; i < kCount; ++i)
    if (n[i].empty()) {
      n[i] = std::string(name);
      return i;
    }
  return std::nullopt;
}

int Layers::NameToLayer(std::string_view name) {
  auto& n = names();
  // Without the empty test, an empty name would match the first free slot.
  for (int i = 0; i < kCount; ++i)
    if (!name.empty() && n[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kCount ? names()[layer] : std::string();
}

}  // namespace engine
