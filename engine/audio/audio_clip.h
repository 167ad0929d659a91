// A named sound that players play: what content refers to by name and how long it lasts.
// Its sound data comes with the backend that can play it; the null backend needs none.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

}  // namespace engine
