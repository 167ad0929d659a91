// Where the pointer and keys come from (the window's events, or a script in headless
// runs): each frame, after Input::BeginFrame, the loop polls the source once.
#pragma once

namespace engine {

class Input;

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Feeds `input` what happened up to `gameTime` (seconds) that it has not fed yet.
  virtual void Poll(Input& input, double gameTime) = 0;
};

}  // namespace engine
