#include "game/authoring/level_solver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/app/forked_jobs.h"
#include "engine/content/required_fields.h"
#include "engine/content/template.h"
#include "engine/content/template_library.h"
#include "engine/core/object.h"
#include "engine/core/parse_decimal.h"
#include "engine/physics/physics_world.h"
#include "game/authoring/content_json.h"
#include "game/authoring/generic_strokes.h"
#include "game/authoring/hint_conditions.h"
#include "game/authoring/level_layout.h"
#include "game/authoring/play_jobs.h"
#include "game/authoring/terrain_strokes.h"
#include "game/boot/finger_path.h"
#include "game/boot/game_session.h"
#include "game/boot/level_choice.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

// A stroke is cut where the gauge empties and the pointer trails the finger a little: keep
// candidates this far inside the ink.
constexpr float kInkMargin = 0.97f;

// The candidates that can start: a stroke whose first point lies in a wall or on a dog is
// drawn from its other end, and dropped when both ends are covered.
std::vector<CandidateStroke> Drawable(const GameContent& content, const engine::Template& level,
                                      std::vector<CandidateStroke> candidates) {
  engine::EngineOptions options;
  options.headless = true;
  GameSession session(content, options, engine::RunSetup{.playerData = false});
  session.PlayTemplate(level);
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(session.run().scene());
  physics.SyncTransforms();
  const auto covered = [&](engine::Vec2 p) {
    return physics.OverlapPoint(p * GameManager::kLevelScale) != nullptr;
  };
  std::vector<CandidateStroke> drawable;
  for (CandidateStroke& c : candidates) {
    if (covered(c.corners.front())) std::reverse(c.corners.begin(), c.corners.end());
    if (!covered(c.corners.front())) drawable.push_back(std::move(c));
  }
  return drawable;
}

StrokeChoice Drawn(const CandidateStroke& stroke) {
  return [corners = stroke.corners](GameSession& session) { return session.HintPointsFor(corners); };
}

// Whether Next reaches the level where it plays: in the place of the shipped level of its
// name, or after the last.
bool ReachedByNext(const GameContent& content, const engine::Template& level) {
  const std::vector<const engine::Template*> shipped = ShippedLevels(content);
  int place = static_cast<int>(shipped.size());
  for (size_t i = 0; i < shipped.size(); ++i)
    if (shipped[i]->name() == level.name()) place = static_cast<int>(i);
  return NextReaches(place, static_cast<int>(shipped.size()));
}

}  // namespace

SolveResult Solve(const GameContent& content, const engine::Template& level, const SolveDef& def) {
  const auto started = std::chrono::steady_clock::now();
  SolveResult result;
  result.workers = def.workers > 0 ? def.workers : engine::UsableCores();
  const LevelLayout layout = ReadLayout(level);
  result.ink = layout.ink;
  // A dog that falls into a portal comes out at its exit and stands there.
  const std::vector<engine::Vec2> dogs = DogPlaces(layout);

  std::vector<CandidateStroke> candidates = CandidateStrokes(dogs, layout.ink * kInkMargin);
  for (CandidateStroke& c : TerrainStrokes(layout, layout.ink * kInkMargin))
    candidates.push_back(std::move(c));
  // The strokes a player draws without reading the level, those within the ink: where one of
  // them earns the most stars, the hint must show it rather than teach a worse answer.
  for (GenericStroke& g : GenericStrokes(layout))
    if (g.Length() <= layout.ink * kInkMargin)
      candidates.push_back({.family = "generic", .around = g.name, .corners = std::move(g.corners)});
  if (!def.families.empty())
    std::erase_if(candidates, [&](const CandidateStroke& c) {
      return std::find(def.families.begin(), def.families.end(), c.family) == def.families.end();
    });
  const std::vector<CandidateStroke> strokes = Drawable(content, level, std::move(candidates));
  std::vector<size_t> all(strokes.size());
  std::iota(all.begin(), all.end(), 0);
  std::vector<PlayJob> firstPlays;
  for (const CandidateStroke& stroke : strokes)
    firstPlays.push_back({LevelToPlay{0, &level}, def.seed, Drawn(stroke)});
  const std::vector<PlayOutcome> first = PlayAll(content, firstPlays, result.workers);

  std::vector<size_t> winners;
  for (size_t i = 0; i < strokes.size(); ++i) {
    auto& family = result.byFamily[strokes[i].family];
    ++family.first;
    if (!first[i].won()) continue;
    ++family.second;
    if (def.keep && !def.keep(strokes[i])) continue;
    winners.push_back(i);
    result.threeStars += first[i].stars == 3 ? 1 : 0;
  }
  result.tried = static_cast<int>(strokes.size());
  result.won = static_cast<int>(winners.size());
  std::stable_sort(winners.begin(), winners.end(), [&](size_t a, size_t b) {
    if (first[a].stars != first[b].stars) return first[a].stars > first[b].stars;
    return strokes[a].Length() < strokes[b].Length();
  });
  winners.resize(std::min(winners.size(), def.prove ? def.finalists : 1));

  // The finalists as a player meets them (the first play was the plain condition) and on the
  // further seeds, all at once; the most robust is kept, then the one with most stars, then
  // the shortest.
  std::vector<PlayCondition> conditions = HintConditions(0, ReachedByNext(content, level));
  if (!def.prove) conditions.resize(1);
  std::vector<PlayJob> proofs;
  for (size_t w : winners) {
    for (size_t c = 1; c < conditions.size(); ++c)
      proofs.push_back(ConditionPlay(LevelToPlay{0, &level}, def.seed, conditions[c], Drawn(strokes[w])));
    for (int s = 1; s <= (def.prove ? def.moreSeeds : 0); ++s)
      proofs.push_back({LevelToPlay{0, &level}, def.seed + static_cast<uint32_t>(s), Drawn(strokes[w])});
  }
  const std::vector<PlayOutcome> proved = PlayAll(content, proofs, result.workers);
  result.proofs = static_cast<int>(conditions.size()) + (def.prove ? def.moreSeeds : 0);
  const size_t each = static_cast<size_t>(result.proofs) - 1;
  std::vector<int> wins(winners.size(), 1);
  for (size_t k = 0; k < winners.size(); ++k)
    for (size_t p = 0; p < each; ++p) wins[k] += proved[k * each + p].won() ? 1 : 0;
  std::vector<size_t> order(winners.size());
  std::iota(order.begin(), order.end(), 0);
  // `winners` is already by stars, then length: a stable sort by wins keeps that order within.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wins[a] > wins[b]; });
  if (!order.empty()) {
    result.best = strokes[winners[order.front()]];
    result.bestStars = first[winners[order.front()]].stars;
    result.bestWins = wins[order.front()];
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

void ReportSolve(const SolveResult& result, const std::string& levelName, std::FILE* out) {
  std::string families;
  for (const std::string& family : StrokeFamilies()) {
    const auto found = result.byFamily.find(family);
    if (found == result.byFamily.end()) continue;
    if (!families.empty()) families += ", ";
    families += fmt::format("{} {} won of {}", family, found->second.second, found->second.first);
  }
  std::fprintf(out, "solve: %s: %d strokes tried in %.1f s on %d cores (%s); %d won, %d with 3 stars\n",
               levelName.c_str(), result.tried, result.seconds, result.workers, families.c_str(), result.won,
               result.threeStars);
  if (result.best)
    std::fprintf(out,
                 "solve: %s: best: %s about %s, %d stars, %.2f units of ink of %.2f, won %d of %d as met\n",
                 levelName.c_str(), result.best->family.c_str(), result.best->around.c_str(),
                 result.bestStars, result.best->Length(), result.ink, result.bestWins, result.proofs);
}

int SolveCommand(const GameContent& content, const std::string& levelOrFile, const SolveDef& def, bool dryRun,
                 std::FILE* out) {
  std::filesystem::path file = levelOrFile;
  if (const auto index = engine::ParseDecimal<int>(levelOrFile)) {
    const std::vector<const engine::Template*> levels = ShippedLevels(content);
    CheckLevelIndex(*index, static_cast<int>(levels.size()), "LEVEL_OR_FILE");
    file = content.folder / levels[static_cast<size_t>(*index)]->file();
  }
  ContentJson json = ReadContentFile(file);
  // The level is played with its hint wired, so that a level still without one loads.
  ContentJson wired = json;
  WireHint(wired);
  engine::TemplateLibrary files(content.registry, content.library);
  files.LoadText(wired.dump(), file.string());
  const engine::Template& level = files.Get(wired.value("name", file.stem().string()));
  engine::CheckRequiredFields(level);

  const SolveResult result = Solve(content, level, def);
  ReportSolve(result, level.name(), out);
  if (!result.Proved()) {
    std::fprintf(out, "solve: %s: no stroke won as a player meets it; the level keeps its hint\n",
                 level.name().c_str());
    return 1;
  }
  if (!dryRun) {
    SetHintPoints(json, result.best->corners);
    WriteContentFile(file, json);
    std::fprintf(out, "solve: %s: the hint is written to %s\n", level.name().c_str(), file.c_str());
  }
  return 0;
}

}  // namespace inkwall
