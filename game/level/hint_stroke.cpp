/*
 * Builds a hint from three stacked lines on the same points: its own on top, and two wider child
 * lines beneath that it creates on waking. All three use local space, so they follow this object's
 * transform.
 */
#include "game/level/hint_stroke.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"

namespace inkwall {

void HintStroke::Awake() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (!line) return;
  line->useWorldSpace = false;
  line->SetPositions(points);
  struct Layer {
    const char* name;
    float wider;
    engine::Color color;
    int below;
  };
  for (const Layer& layer :
       {Layer{"Band", kBandWidth, kBandColor, 1}, Layer{"Casing", kCasingWidth, kCasingColor, 2}}) {
    auto& under = scene().CreateObject(layer.name, &transform()).AddComponent<engine::LineRenderer>();
    under.useWorldSpace = false;
    under.SetPositions(points);
    under.startWidth = line->startWidth + 2 * layer.wider;
    under.endWidth = line->endWidth + 2 * layer.wider;
    under.startColor = under.endColor = layer.color;
    under.sortingLayer = line->sortingLayer;
    // For a line at order 5, the band lands at 4 and the casing at 3.
    under.sortingOrder = line->sortingOrder - layer.below;
  }
}

std::vector<engine::Vec2> HintStroke::WorldPointsOf(const std::vector<engine::Vec2>& levelPoints) const {
  std::vector<engine::Vec2> world;
  world.reserve(levelPoints.size());
  for (const engine::Vec2& p : levelPoints) world.push_back(transform().TransformPoint(p));
  return world;
}

}  // namespace inkwall
