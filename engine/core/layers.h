// Named object layers (0..31), as content and physics refer to them. "Default" is layer 0;
// other names get the next free index when first declared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A set of layers, as point tests and ray casts take it.
struct LayerMask {
  uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

class Layers {
 public:
  static constexpr int kCount = 32;

  // The layer of that name, declaring it if it is new; nullopt once all 32 are taken.
  static std::optional<int> Declare(std::string_view name);
  // The layer of that name, or -1 when no such layer was declared.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" when the index names none.
  static std::string LayerToName(int layer);
};

}  // namespace engine
