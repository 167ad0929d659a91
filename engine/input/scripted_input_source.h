// Plays an input script into Input, as if a player touched the screen: script positions
// are world units, which Input places on the screen once a frame. Taps on named objects go
// to a tap handler (the UI clicks that button).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_script_player.h"
#include "engine/input/input_source.h"

namespace engine {

class ScriptedInputSource : public InputSource {
 public:
  using TapHandler = std::function<void(const std::string& objectName)>;

  explicit ScriptedInputSource(std::vector<InputEvent> events) : player_(std::move(events)) {}

  void SetTapHandler(TapHandler onTap) { onTap_ = std::move(onTap); }

  // A tap with no handler is dropped with a log line naming the script line.
  void Poll(Input& input, double gameTime) override;
  bool finished() const { return player_.finished(); }

 private:
  InputScriptPlayer player_;
  TapHandler onTap_;
};

}  // namespace engine
