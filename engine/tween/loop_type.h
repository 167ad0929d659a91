// How a looping tween starts its next loop: again from the start, or back the way it came.
#pragma once

namespace engine {

enum class LoopType {
  Restart,  // every loop runs start -> end
  Yoyo,     // loops alternate start -> end and end -> start
};

}  // namespace engine
