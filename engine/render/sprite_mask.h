// A sprite-shaped window that is never drawn itself: sprites that interact with masks show
// only inside it (or only outside it). The hive masks its bees while they fly out of it.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class SpriteMask : public Component {
 public:
  std::string sprite;  // the file stem of an SVG under content/sprites; its opaque part is the window
};

}  // namespace engine
