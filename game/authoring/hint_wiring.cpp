/*
 * Checks a level's hint on a built copy of it, and sets hints in the JSON level files. The check
 * compares the hint before and after TestAnimPlayer's Test, while the tool compares each file's
 * JSON before and after WireHint, so that both find a wrong hint by seeing it change.
 */
#include "game/authoring/hint_wiring.h"

#include <algorithm>
#include <vector>

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/authoring/content_json.h"
#include "game/level/level_controller.h"
#include "game/level/test_anim_player.h"

namespace inkwall {

std::optional<std::string> HintWiringFault(const engine::Template& level) {
  engine::Scene dormant;
  engine::Object& holder = dormant.CreateObject("Levels");
  auto& wiring = holder.AddComponent<TestAnimPlayer>();
  engine::Object& root = engine::BuildDormant(dormant, level, &holder.transform());
  auto* controller = root.GetComponent<LevelController>();
  if (!controller) return "it has no LevelController";
  int hints = 0;
  // Only direct children count; a "Hint" deeper in the level is not found. None or several end the
  // check here, before Test is run.
  for (int i = 0; i < root.transform().childCount(); ++i)
    hints += root.transform().GetChild(i).object().name == "Hint" ? 1 : 0;
  if (hints == 0) return "it has no child named \"Hint\"";
  if (hints > 1) return "it has " + std::to_string(hints) + " children named \"Hint\"";
  // Taken before Test, which may replace it. Objects are compared, not names, so a hint naming a
  // different object also called "Hint" is still reported.
  const engine::Object* authored = controller->hint.get();
  wiring.Test();
  if (authored != controller->hint.get())
    return "its hint is " + (authored ? "\"" + authored->name + "\"" : std::string("unset")) +
           ", not its child \"Hint\"";
  return std::nullopt;
}

int GetHint(const std::filesystem::path& contentFolder, std::FILE* out) {
  std::vector<std::filesystem::path> files;
  // Subfolders are searched too. A missing levels folder throws from the iterator.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder / "levels"))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the output in the same order from run to run.
  std::sort(files.begin(), files.end());
  int without = 0;
  for (const std::filesystem::path& file : files) {
    ContentJson level = ReadContentFile(file);
    bool found = false;
    for (const auto& child : level["children"]) {
      if (child.value("name", "") != "Hint") continue;
      engine::Log::Info("ok");
      found = true;
    }
    if (!found) {
      std::fprintf(out, "%s: no child named \"Hint\"\n", file.c_str());
      ++without;
      continue;
    }
    // WireHint edits the level in place, so this copy is what shows whether anything changed. A
    // file already wired is neither written nor reported.
    const ContentJson before = level;
    WireHint(level);
    if (level == before) continue;
    WriteContentFile(file, level);
    std::fprintf(out, "%s: the hint is wired to its child \"Hint\"\n", file.c_str());
  }
  return without;
}

}  // namespace inkwall
