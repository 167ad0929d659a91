/*
 * Recognises mechanics in a level's layout through one table, which everything here reads. A row
 * is matched either by the prefabs placed or by a test on the level's settings. Prefabs in no row
 * and not among the plain kinds are reported as unknown, so a new prefab shows up until it is
 * given a row.
 */
#include "game/authoring/level_mechanics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/template_library.h"

namespace inkwall {
namespace {

// The drawing part's usual weight of a stroke (prefabs/DrawingManager.json).
constexpr float kUsualMassScale = 4;

struct Mechanic {
  const char* name;
  // Placing any of these prefabs uses the mechanic; none: `uses` says.
  std::vector<const char*> prefabs;
  // When set, this alone decides and the prefabs are not looked at.
  bool (*uses)(const LevelLayout&) = nullptr;
};

// Row order is the order of names and counts in the results. Prefab names must match the content's
// exactly.
const std::vector<Mechanic>& Table() {
  static const std::vector<Mechanic> table{
      {"two dogs", {}, [](const LevelLayout& l) { return l.dogs >= 2; }},
      {"spike", {"Spike"}},
      {"spider", {"Spider"}},
      {"bomb", {"Bomb"}},
      {"zapper", {"Zapper"}},
      {"shuttle", {"PlatformX", "PlatformY"}},
      {"crate", {"Box"}},
      {"boulder", {"Boulder"}},
      {"black hole", {"BlackHole"}},
      {"fan", {"Fan"}},
      {"ice", {"Ice"}},
      {"no-draw zone", {"NoDrawZone"}},
      {"teleport", {"Portal"}},
      {"pond", {"Pond"}},
      {"walking dog", {"WalkingDog"}},
      {"wide level", {"FollowCamera"}},
      {"pinned line", {}, [](const LevelLayout& l) { return l.pinningPointer; }},
      {"vanishing line", {}, [](const LevelLayout& l) { return l.strokeLifeTime > 0; }},
      {"hanging line", {}, [](const LevelLayout& l) { return l.strokeHangs; }},
      {"heavy line", {}, [](const LevelLayout& l) { return l.strokeMassScale > kUsualMassScale; }},
  };
  return table;
}

// The parts a mechanic's prefab comes with, and what every level is made of.
constexpr std::array kPlainKinds{"Dog", "Hive", "Ground", "Wall", "PortalExit"};

bool Uses(const Mechanic& m, const LevelLayout& layout) {
  if (m.uses) return m.uses(layout);
  return std::any_of(m.prefabs.begin(), m.prefabs.end(), [&](const char* p) { return layout.Count(p) > 0; });
}

bool IsMechanicPrefab(const std::string& kind) {
  for (const Mechanic& m : Table())
    for (const char* p : m.prefabs)
      if (kind == p) return true;
  return false;
}

}  // namespace

int LevelsOwedAMechanic(int listLength) {
  if (listLength >= kFullList) return kLevelsAMechanic;
  // Rounded up, so a list of 100 owes 4 (3.33) and one of 150 owes 5. Multiplying before dividing
  // keeps whole results exact, where a tiny excess would be rounded up to one more.
  return std::max(
      1, static_cast<int>(std::ceil(static_cast<double>(kLevelsAMechanic) * listLength / kFullList)));
}

std::vector<std::string> MechanicsOf(const LevelLayout& layout) {
  std::vector<std::string> names;
  for (const Mechanic& m : Table())
    if (Uses(m, layout)) names.push_back(m.name);
  return names;
}

std::vector<std::string> UnknownKinds(const LevelLayout& layout) {
  std::vector<std::string> unknown;
  for (const PlacedObject& o : layout.objects) {
    // PortalExit is plain because the teleport row already counts its Portal.
    const bool plain = std::find(kPlainKinds.begin(), kPlainKinds.end(), o.kind) != kPlainKinds.end();
    // Objects written out in the level itself are scenery or helpers of their own.
    const bool written = o.kind.front() == '(';
    if (plain || written || IsMechanicPrefab(o.kind)) continue;
    // Each kind is reported once, in the order first met.
    if (std::find(unknown.begin(), unknown.end(), o.kind) == unknown.end()) unknown.push_back(o.kind);
  }
  return unknown;
}

std::vector<MechanicCount> CountMechanics(const std::vector<LevelLayout>& levels,
                                          const engine::TemplateLibrary& library) {
  std::vector<MechanicCount> counts;
  for (const Mechanic& m : Table()) {
    // Counts levels, not objects: three spikes in one level add 1.
    const int using_ = static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [&](const LevelLayout& l) { return Uses(m, l); }));
    // One loaded prefab is enough, so PlatformX alone brings in the shuttle. A loaded mechanic is
    // listed even at 0 levels, which lets a missing one be seen. For a row without prefabs this is
    // false, hence the separate case below.
    const bool loaded = std::any_of(m.prefabs.begin(), m.prefabs.end(),
                                    [&](const char* p) { return library.Find(p) != nullptr; });
    // A stroke setting is one of the game's mechanics once a level uses it; dogs are always.
    const bool ofTheGame = m.prefabs.empty() ? (using_ > 0 || std::string(m.name) == "two dogs") : loaded;
    if (ofTheGame) counts.push_back({m.name, using_});
  }
  return counts;
}

// Counts every such object, so three spikes add 3. Rows without prefabs, such as a second dog or a
// heavy line, add nothing.
int MechanicObjects(const LevelLayout& layout) {
  return static_cast<int>(std::count_if(layout.objects.begin(), layout.objects.end(),
                                        [](const PlacedObject& o) { return IsMechanicPrefab(o.kind); }));
}

}  // namespace inkwall
