// A content tool on an object whose children are levels: wires each level's hint to the
// level's own child named "Hint", so that an author never sets the reference by hand.
#pragma once

#include "engine/core/component.h"

namespace inkwall {

class TestAnimPlayer : public engine::Component {
 public:
  // For each child carrying a LevelController, every child of it named "Hint" becomes its
  // hint, the last such child winning.
  void Test();
};

}  // namespace inkwall
