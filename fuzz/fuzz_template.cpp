// One template file, as --level-file plays one: loaded over the shipped content, checked
// against every component the game knows and for the fields they require, then played
// headless with its own hint drawn for a second. Whatever the bytes, the file is refused
// with a ContentError or it plays without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/required_fields.h"
#include "engine/content/template_library.h"
#include "fuzz/game_content_once.h"
#include "game/boot/game_session.h"

namespace {

// Long enough for the hint to be drawn and become a body, short enough for many runs.
constexpr int kFrames = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const inkwall::GameContent& content = fuzz::GameContentOnce();
  engine::TemplateLibrary levels(content.registry, content.library);
  const engine::Template* level = nullptr;
  try {
    levels.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "level.json");
    level = &levels.Get(levels.names().front());
    engine::CheckRequiredFields(*level);
  } catch (const engine::ContentError&) {
    return 0;
  }
  engine::EngineOptions options;
  options.headless = true;
  inkwall::GameSession session(content, options, {.playerData = false});
  session.PlayTemplate(*level);
  session.DrawStroke(session.HintPoints());
  for (int frame = 0; frame < kFrames; ++frame) session.loop().Frame();
  session.run().Finish();
  return 0;
}
