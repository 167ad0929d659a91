// The scripted-input parser: whatever the bytes, a script is read or refused with an
// InputScriptError, and a script that is read keeps its promises: times never go back and
// every position lies in the world box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/world_box.h"
#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const engine::InputScript script =
        engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "input.txt");
    double previous = 0;
    for (const engine::InputEvent& event : script.events()) {
      if (!(event.time >= previous) || !engine::WorldBox::Contains(event.position)) __builtin_trap();
      previous = event.time;
    }
  } catch (const engine::InputScriptError&) {
  }
  return 0;
}
