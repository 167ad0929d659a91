#include "game/level/level_demands.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/level/level_controller.h"

namespace inkwall {
namespace {

// The JSON path of `object` in the level's file: its child indices from the root, as far as
// the file writes them (an object inside an instance is at the instance).
std::string PathOf(const engine::Transform& object, const engine::Template& level) {
  std::vector<int> indices;
  for (const engine::Transform* t = &object; t->parent(); t = t->parent())
    indices.push_back(t->GetSiblingIndex());
  std::reverse(indices.begin(), indices.end());
  std::string path;
  const engine::TemplateNode* node = &level.root();
  for (int index : indices) {
    if (node->instanceOf || index >= static_cast<int>(node->children.size())) break;
    path += fmt::format("/children/{}", index);
    node = &node->children[static_cast<size_t>(index)];
  }
  return path;
}

// The place of the level controller's count of bees a hive: the field where the file sets
// it, else the component.
std::string CountPath(const engine::Template& level) {
  const auto& components = level.root().components;
  for (size_t i = 0; i < components.size(); ++i) {
    if (!components[i].type || components[i].type->name() != "LevelController") continue;
    const auto& fields = components[i].fields;
    const bool set = std::any_of(fields.begin(), fields.end(), [](const engine::FieldValue& f) {
      return f.name == "countOfBeePerBeehive";
    });
    return fmt::format("/components/{}{}", i, set ? "/fields/countOfBeePerBeehive" : "");
  }
  return "";
}

}  // namespace

std::vector<engine::ContentError> DemandFaults(const engine::Template& level) {
  engine::Scene dormant;
  engine::Object& root = engine::BuildDormant(dormant, level);
  std::vector<engine::ContentError> faults;
  const auto* controller = root.GetComponent<LevelController>();
  if (!controller) return faults;
  // Each hive with the times the level lists it, in the order of its first listing.
  std::vector<std::pair<const BeeSpawnerController*, int>> hives;
  for (const auto& listed : controller->beeSpawnLst) {
    if (!listed) continue;
    const auto found =
        std::find_if(hives.begin(), hives.end(), [&](const auto& h) { return h.first == listed.get(); });
    if (found == hives.end())
      hives.emplace_back(listed.get(), 1);
    else
      ++found->second;
  }
  const int count = controller->countOfBeePerBeehive;
  for (const auto& [hive, times] : hives) {
    const int exits = hive->groupMoveTo ? hive->groupMoveTo->transform().childCount() : 0;
    if (count * times <= exits) continue;
    const std::string hiveName =
        fmt::format("hive {} ({})", hive->object().name, PathOf(hive->transform(), level));
    const std::string reason =
        times == 1
            ? fmt::format("{} bees a hive, but {} has {} exit point{}", count, hiveName, exits,
                          exits == 1 ? "" : "s")
            : fmt::format("{} bees a hive, and {} is listed {} times: {} bees from its {} exit point{}",
                          count, hiveName, times, count * times, exits, exits == 1 ? "" : "s");
    faults.emplace_back(level.file(), CountPath(level), reason);
  }
  return faults;
}

void CheckLevelDemands(const engine::Template& level) {
  std::vector<engine::ContentError> faults = DemandFaults(level);
  if (!faults.empty()) throw faults.front();
}

}  // namespace inkwall
