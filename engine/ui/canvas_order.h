// The order in which a scene's UI is drawn and takes the pointer, one rule for both: the
// canvases that show (enabled, on an active object not being destroyed) by sortingOrder,
// then scene order; inside one, its tree with a parent before its children and earlier
// siblings first. An inactive object, or one being destroyed, is left out with all under
// it. A canvas inside another that shows is left to its own turn; the children of a
// disabled one are drawn by the canvas around it.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

class Scene;

class CanvasOrder {
 public:
  static std::vector<Canvas*> Canvases(const Scene& scene);

  // Calls `visit` with each object of the canvas's tree, its own object first.
  template <class Visit>
  static void ForEachInTree(const Canvas& canvas, Visit&& visit) {
    Walk(canvas.object(), visit);
  }

 private:
  template <class Visit>
  static void Walk(Object& object, Visit& visit) {
    visit(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
      Object& child = t.GetChild(i).object();
      if (!child.activeSelf() || child.destroyed()) continue;
      if (const auto* inner = child.GetComponent<Canvas>(); inner && inner->enabled()) continue;
      Walk(child, visit);
    }
  }
};

}  // namespace engine
