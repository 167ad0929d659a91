/*
 * Builds the level in a scene of its own, under an object that carries a TestAnimPlayer, and
 * compares the controller's hint before and after that component's Test() has run. A difference
 * means the level file names another object than the wiring does. The scene goes when the function
 * returns, so the result is text and not a reference to an object.
 */
#include "game/boot/hint_wiring.h"

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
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
  for (int i = 0; i < root.transform().childCount(); ++i)
    hints += root.transform().GetChild(i).object().name == "Hint" ? 1 : 0;
  // Exactly one child may bear the name: with none or several there is no single object to compare
  // the hint with.
  if (hints == 0) return "it has no child named \"Hint\"";
  if (hints > 1) return "it has " + std::to_string(hints) + " children named \"Hint\"";
  // Read before Test(), which may replace the controller's hint; afterwards the authored value
  // would be lost.
  const engine::Object* authored = controller->hint.get();
  wiring.Test();
  if (authored != controller->hint.get())
    return "its hint is " + (authored ? "\"" + authored->name + "\"" : std::string("unset")) +
           ", not its child \"Hint\"";
  return std::nullopt;
}

}  // namespace inkwall
