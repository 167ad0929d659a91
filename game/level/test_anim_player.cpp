/*
 * Walks two levels down, from the holder to each level and on to that level's children, to set the
 * hint handle. A level without a "Hint" child keeps the hint it already had.
 */
#include "game/level/test_anim_player.h"

#include "engine/core/object.h"
#include "game/level/level_controller.h"

namespace inkwall {

void TestAnimPlayer::Test() {
  const engine::Transform& holder = transform();
  for (int i = 0; i < holder.childCount(); ++i) {
    engine::Object& level = holder.GetChild(i).object();
    auto* controller = level.GetComponent<LevelController>();
    if (!controller) continue;
    const engine::Transform& children = level.transform();
    for (int k = 0; k < children.childCount(); ++k) {
      engine::Object& child = children.GetChild(k).object();
      if (child.name == "Hint") controller->hint = child.handle();
    }
  }
}

}  // namespace inkwall
