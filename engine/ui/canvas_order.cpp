/*
 * Collects the canvases that show, sorted by rising sortingOrder.
 */
#include "engine/ui/canvas_order.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

std::vector<Canvas*> CanvasOrder::Canvases(const Scene& scene) {
  std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
  std::erase_if(canvases,
                [](const Canvas* c) { return !c->isActiveAndEnabled() || c->object().destroyed(); });
  // The sort must be stable: canvases with equal sortingOrder keep the order in which
  // FindObjectsOfType returned them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace engine
