#include "engine/input/scripted_input_source.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

void ScriptedInputSource::Poll(Input& input, double gameTime) {
  for (const InputEvent& event : player_.Due(gameTime)) {
    switch (event.kind) {
      case InputEventKind::Down:
      case InputEventKind::Move: {
        const Camera* camera = Camera::Main();
        if (!camera) {
          Log::Error(fmt::format("input script line {}: no main camera to place the pointer", event.line));
          break;
        }
        const Vec2 screen = camera->WorldToScreenPoint(event.position);
        if (event.kind == InputEventKind::Down)
          input.PressPointer(screen);
        else
          input.MovePointer(screen);
        break;
      }
      case InputEventKind::Up:
        input.ReleasePointer();
        break;
      case InputEventKind::Key:
        if (event.keyDown)
          input.PressKey(event.name);
        else
          input.ReleaseKey(event.name);
        break;
      case InputEventKind::Tap:
        if (onTap_)
          onTap_(event.name);
        else
          Log::Error(
              fmt::format("input script line {}: nothing takes the tap on '{}'", event.line, event.name));
        break;
    }
  }
}

}  // namespace engine
