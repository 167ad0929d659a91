/*
 * Turns a level template into plain numbers by building it without waking it, then walking the
 * template's nodes beside the objects they made. The template tells what each thing is, the built
 * objects where it ends up once its parents' transforms apply. The settings and the hint are
 * copied out of the built components, so the result outlives the temporary scene.
 */
#include "game/authoring/level_layout.h"

#include <algorithm>

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "game/level/hint_stroke.h"
#include "game/level/level_controller.h"

namespace inkwall {
namespace {

// Objects every level has that say nothing of its puzzle.
bool LeftOut(const engine::TemplateNode& node) {
  // The hint goes by its object name, the others by the prefab they copy.
  if (node.object.name == "Hint") return true;
  if (!node.instanceOf) return false;
  const std::string& kind = node.instanceOf->name();
  return kind == "DrawingManager" || kind == "Pointer" || kind == "PinningPointer";
}

std::string KindOf(const engine::TemplateNode& node) {
  if (node.instanceOf) return node.instanceOf->name();
  // The bracket keeps these names apart from prefab names, and UnknownKinds looks for it. An
  // object with no components becomes "()".
  std::string kind = "(";
  for (const auto& component : node.components) {
    if (kind.size() > 1) kind += '+';
    kind += component.type ? component.type->name() : "?";
  }
  return kind + ")";
}

// Walks the template's nodes beside the objects they made: children come in the same order.
void Collect(const engine::TemplateNode& node, const engine::Transform& made, const engine::Transform& root,
             std::vector<PlacedObject>& into) {
  // One index serves both lists, so a node that is left out still moves past its object.
  for (size_t i = 0; i < node.children.size() && static_cast<int>(i) < made.childCount(); ++i) {
    const engine::TemplateNode& child = node.children[i];
    const engine::Transform& object = made.GetChild(static_cast<int>(i));
    if (LeftOut(child)) continue;
    // A plain object with children of its own is a group: what it holds is placed.
    if (!child.instanceOf && child.components.empty() && !child.children.empty()) {
      // The root is passed on unchanged, so a grouped object is still measured from the level and
      // not from its group.
      Collect(child, object, root, into);
      continue;
    }
    PlacedObject placed;
    placed.kind = KindOf(child);
    placed.position = root.InverseTransformPoint(object.position());
    const engine::Vec2 scale = object.lossyScale() / root.lossyScale();
    // A mirrored object has a negative scale, but its size must not be.
    placed.size = {std::abs(scale.x), std::abs(scale.y)};
    // A block's size is its box's: a ground is a 12-unit slab whatever its scale.
    if (const auto* box = object.object().GetComponent<engine::BoxCollider2D>()) placed.size *= box->size();
    placed.rotation = object.rotation() - root.rotation();
    into.push_back(placed);
  }
}

}  // namespace

float LevelLayout::HintLength() const {
  float length = 0;
  for (size_t i = 1; i < hint.size(); ++i) length += glm::distance(hint[i - 1], hint[i]);
  return length;
}

int LevelLayout::Count(const std::string& kind) const {
  return static_cast<int>(
      std::count_if(objects.begin(), objects.end(), [&](const PlacedObject& o) { return o.kind == kind; }));
}

LevelLayout ReadLayout(const engine::Template& level) {
  engine::Scene dormant;
  engine::Object& root = engine::BuildDormant(dormant, level);
  LevelLayout layout;
  layout.name = level.name();
  Collect(level.root(), root.transform(), root.transform(), layout.objects);
  // Collect leaves this pointer out of the objects, so it is looked for here, among the root's
  // direct children only.
  for (const auto& child : level.root().children)
    if (child.instanceOf && child.instanceOf->name() == "PinningPointer") layout.pinningPointer = true;
  if (const auto* controller = root.GetComponent<LevelController>()) {
    // From world to level units: at a scale of 0.8, a limit of 8 gives 10 units of ink.
    layout.ink = controller->LineLenghLimit / GameManager::kLevelScale;
    layout.hives = static_cast<int>(controller->beeSpawnLst.size());
    layout.beesPerHive = controller->countOfBeePerBeehive;
    layout.dogs = static_cast<int>(controller->player.size());
  }
  if (const auto* drawing = root.GetComponentInChildren<DrawingManager>(true)) {
    // A permanent stroke reads as 0 whatever its lifeTime says.
    layout.strokeLifeTime = drawing->isPermanent ? 0 : drawing->lifeTime;
    layout.strokeHangs = drawing->fixedPosition;
    layout.strokeMassScale = drawing->massScale;
  }
  if (const auto* hint = root.GetComponentInChildren<HintStroke>(true)) layout.hint = hint->points;
  return layout;
}

}  // namespace inkwall
