/*
 * Turns the script events that have come due into calls on Input, in script order, within a single
 * Poll. Taps bypass Input and go to the handler, whose answer decides whether the script carries
 * on or fails.
 */
#include "engine/input/scripted_input_source.h"

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {

void ScriptedInputSource::Poll(Input& input, double gameTime) {
  // The span views the player's own list, so nothing called from this loop may Add events. Due has
  // already moved past the whole batch: if a tap throws, the events after it are not handed out
  // again.
  for (const InputEvent& event : player_.Due(gameTime)) {
    switch (event.kind) {
      case InputEventKind::Down:
        input.PressPointerInWorld(event.position);
        break;
      case InputEventKind::Move:
        input.MovePointerInWorld(event.position);
        break;
      case InputEventKind::Up:
        input.ReleasePointer();
        break;
      case InputEventKind::Key:
        if (event.keyDown)
          input.PressKey(event.name);
        else
          input.ReleaseKey(event.name);
        break;
      case InputEventKind::Focus:
        // Focus has no field of its own and borrows keyDown: true is focus in, false is focus out.
        input.Notify(event.keyDown ? ApplicationEvent::FocusGained : ApplicationEvent::FocusLost);
        break;
      case InputEventKind::Minimise:
        input.Notify(ApplicationEvent::Paused);
        break;
      case InputEventKind::Restore:
        input.Notify(ApplicationEvent::Resumed);
        break;
      case InputEventKind::Tap:
        if (onTap_) {
          if (!onTap_(event.name))
            throw InputScriptError(sourceName_, event.line,
                                   fmt::format("no button is named '{}'", Printable(event.name)));
        } else
          Log::Error(fmt::format("input script line {}: nothing takes the tap on '{}'", event.line,
                                 Printable(event.name)));
        break;
    }
  }
}

}  // namespace engine
