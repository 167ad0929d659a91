#include "engine/render/sdl/sorting_layers.h"

#include <array>

namespace engine {

int SortingLayers::Rank(std::string_view layer) {
  // Ranks leave a gap after "Default" for the names that are not in the list.
  static constexpr std::array<std::string_view, 8> kOrder{"Background", "Default", "Level",   "Hint",
                                                          "Stroke",     "Actors",  "Effects", "UI"};
  for (size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == layer) return i <= 1 ? static_cast<int>(i) : static_cast<int>(i) + 1;
  return 2;
}

}  // namespace engine
