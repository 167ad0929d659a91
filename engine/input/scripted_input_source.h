// Plays an input script into Input, as if a player touched the screen: script positions
// are world units, which Input places on the screen once a frame. Taps on named objects go
// to a tap handler (the UI clicks that button); a tap on a name that nothing takes is
// refused like a malformed line, with the script's name and line.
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
  // Taps the named object; false when nothing of that name can ever take a tap.
  using TapHandler = std::function<bool(const std::string& objectName)>;

  // `sourceName` names the script in messages (its file, usually).
  explicit ScriptedInputSource(std::vector<InputEvent> events, std::string sourceName = "input script")
      : player_(std::move(events)), sourceName_(std::move(sourceName)) {}

  void SetTapHandler(TapHandler onTap) { onTap_ = std::move(onTap); }
  // Plays these events too, among the script's own by time (InputScriptPlayer::Add).
  void Add(const std::vector<InputEvent>& events) { player_.Add(events); }

  // A tap with no handler is dropped with a log line naming the script line; a tap on a
  // name that no button has throws InputScriptError.
  void Poll(Input& input, double gameTime) override;
  bool finished() const { return player_.finished(); }

 private:
  InputScriptPlayer player_;
  std::string sourceName_;
  TapHandler onTap_;
};

}  // namespace engine
