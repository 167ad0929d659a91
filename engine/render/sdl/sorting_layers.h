// The fixed drawing order of the named sorting layers: world renderers are drawn layer by
// layer, back to front. A name not in the list is drawn right after "Default".
#pragma once

#include <string_view>

namespace engine {

class SortingLayers {
 public:
  // Back to front: Background, Default, (unknown names), Level, Hint, Stroke, Actors, Effects, UI.
  static int Rank(std::string_view layer);
};

}  // namespace engine
