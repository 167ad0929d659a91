#include "game/authoring/level_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/content/required_fields.h"
#include "engine/content/template.h"
#include "engine/content/template_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/authoring/content_json.h"
#include "game/authoring/difficulty_curve.h"
#include "game/authoring/level_layout.h"
#include "game/authoring/level_recipes.h"
#include "game/authoring/level_rules.h"
#include "game/authoring/level_run.h"
#include "game/authoring/level_similarity.h"
#include "game/authoring/level_solver.h"
#include "game/authoring/play_jobs.h"
#include "game/authoring/trivial_strokes.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

// Made levels keep this far from being near-copies.
constexpr double kMadeApart = kNearCopy - 0.05;
// World units of ink while a layout is first tried: enough for any candidate.
constexpr float kTryingInk = 12;
// The ink a level gets, over the shortest winning stroke, for the stars it asks: three
// stars want the stroke within a third of the ink, two within two thirds.
constexpr float kInkForThree = 3.2f, kInkForTwo = 2.0f, kInkForOne = 1.3f;
constexpr float kMostInk = 16 * GameManager::kLevelScale;
// A made level's hint wins on this many seeds from the first, and its trivial strokes lose
// on this many: the bees set off differently on each.
constexpr int kHintSeeds = 6;
constexpr uint32_t kTrivialSeeds = 6;
// A level's difficulty may miss its place's aim by this much.
constexpr double kAimSlack = 0.9;

using P = LevelPlan;
using F = Footing;
using T = Threat;

// One round of plans; the list goes round it eight times, harder each time, so that every
// mechanic comes back every 32 levels, alone or with another.
const std::vector<LevelPlan>& Round() {
  static const std::vector<LevelPlan> round{
      P{"a dog in the open", F::open},
      P{"a pit under a spike", F::pit, {T::spike}},
      P{"a walking dog in an alcove", F::alcove, {}, 1, Stroke::plain, true},
      P{"a slope down to a zapper", F::slopeToZapper},
      P{"two dogs", F::twoDogs},
      P{"a corner under a spider", F::corner, {T::spider}},
      P{"a bomb, and a line that hangs", F::open, {T::bomb}, 0, Stroke::hanging},
      P{"a dog on a pillar", F::pillar},
      P{"an ice hut between two hives", F::open, {T::iceShelter}, 2},
      P{"a plank sweeping over the dog", F::open, {T::sweep}},
      P{"a boulder over a pit", F::pit, {T::boulder}},
      P{"a zapper post beside the dog", F::open, {T::zapper}},
      P{"a black hole by an alcove", F::alcove, {T::blackHole}},
      P{"two dogs in the wind", F::twoDogs, {T::fan}},
      P{"no drawing near the dog", F::open, {T::noDrawZone}},
      P{"a corner, and a line that pins", F::corner, {}, 1, Stroke::pinned},
      P{"a dog through a portal", F::portal},
      P{"a slope down to a pond", F::slopeToPond},
      P{"a crate over the dog", F::open, {T::crate}},
      P{"a press over a pillar", F::pillar, {T::press}},
      P{"spikes and a spider, and a line that goes", F::open, {T::spike, T::spider}, 0, Stroke::vanishing},
      P{"two dogs and a zapper", F::twoDogs, {T::zapper}},
      P{"a wide field", F::open, {}, 1, Stroke::plain, false, true},
      P{"an ice hut", F::open, {T::iceShelter}},
      P{"a corner under a boulder", F::corner, {T::boulder}},
      P{"a pit in the wind, and a heavy line", F::pit, {T::fan}, 1, Stroke::heavy},
      P{"a black hole in the open", F::open, {T::blackHole}},
      P{"two dogs, no drawing between, and a line that pins", F::twoDogs, {T::noDrawZone}, 1, Stroke::pinned},
      P{"a walking dog on a slope to a zapper", F::slopeToZapper, {}, 1, Stroke::plain, true},
      P{"a bomb, and a line that goes", F::open, {T::bomb}, 0, Stroke::vanishing},
      P{"a wide pit", F::pit, {}, 1, Stroke::plain, false, true},
      P{"a crate and a spike, and a line that hangs", F::open, {T::crate, T::spike}, 1, Stroke::hanging},
  };
  return round;
}

struct Place {
  int index;
  LevelPlan plan;
  // 0 at the first planned place, 1 at the last.
  double progress;
  // An easier level between harder ones.
  bool breather;
};

Place PlaceOf(int index) {
  const int k = index - kFirstPlanned;
  Place place{index, Round()[static_cast<size_t>(k) % Round().size()],
              static_cast<double>(k) / (kLastPlanned - kFirstPlanned), k % 4 == 3};
  // More hives as the list goes on, except where the plan has none.
  if (place.plan.hives > 0 && !place.breather)
    place.plan.hives += (place.progress > 0.3 ? 1 : 0) + (place.progress > 0.75 ? 1 : 0);
  return place;
}

std::string Describe(const Place& place) {
  return fmt::format("{}{}, {} hive{}", place.plan.idea, place.breather ? " (a breather)" : "",
                     place.plan.hives, place.plan.hives == 1 ? "" : "s");
}

// A breather aims this far under the rising line, and lands at least kBreatherDip under the
// level before it, so that the dip shows however the level before it came out.
constexpr double kBreatherDrop = 1.8;
constexpr double kBreatherDip = kDip + 0.15;

// `before`: the difficulty of the level made just before, if any.
double Aim(const Place& place, std::optional<double> before) {
  const double rising = 3.2 + 2.8 * place.progress;
  if (!place.breather) return rising;
  return before ? std::min(rising - kBreatherDrop, *before - kBreatherDip - 0.3) : rising - kBreatherDrop;
}

// A breather that does not dip under the level before it is no breather.
bool Breathes(const Place& place, double difficulty, std::optional<double> before) {
  return !place.breather || !before || difficulty <= *before - kBreatherDip;
}

int BeesPerHive(const Place& place) {
  const int bees = 6 + static_cast<int>(std::lround(3 * place.progress)) - (place.breather ? 2 : 0);
  return std::min(bees, place.plan.hives > 0 ? (kMostBees - 1) / place.plan.hives : bees);
}

float InkFor(int stars, float shortest) {
  const float factor = stars == 3 ? kInkForThree : stars == 2 ? kInkForTwo : kInkForOne;
  const float ink = std::min(kMostInk, shortest * GameManager::kLevelScale * factor);
  return std::round(ink * 10) / 10;
}

// The stars the level's ink leaves within reach of its shortest winner: three on a breather,
// else those that bring the level nearest its aim; one star only late in the list, and
// rarely.
int StarsAsked(const Place& place, LevelLayout layout, float shortest, double aim, engine::Random& random) {
  if (place.breather) return 3;
  const bool oneStar = place.progress > 0.6 && random.Value() < 0.08;
  int best = 3;
  double bestMiss = 0;
  for (int stars = 3; stars >= (oneStar ? 1 : 2); --stars) {
    layout.ink = InkFor(stars, shortest) / GameManager::kLevelScale;
    const double miss = std::abs(Difficulty(layout, stars) - aim);
    if (stars == 3 || miss < bestMiss) best = stars, bestMiss = miss;
  }
  return best;
}

// A level file loaded over the game's content for as long as this lives.
struct Loaded {
  std::unique_ptr<engine::TemplateLibrary> files;
  const engine::Template* level = nullptr;
};

Loaded Load(const GameContent& content, const ContentJson& json, const std::string& source) {
  Loaded loaded{std::make_unique<engine::TemplateLibrary>(content.registry, content.library)};
  loaded.files->LoadText(json.dump(), source);
  loaded.level = &loaded.files->Get(json["name"].get<std::string>());
  engine::CheckRequiredFields(*loaded.level);
  return loaded;
}

bool TrivialStrokesLose(const GameContent& content, const engine::Template& level, int workers) {
  std::vector<PlayJob> jobs;
  for (uint32_t seed = 1; seed <= kTrivialSeeds; ++seed)
    for (const TrivialStrokeName& trivial : kTrivialStrokes)
      jobs.push_back({LevelToPlay{0, &level}, seed,
                      [kind = trivial.kind](GameSession& session) { return TrivialStroke(kind, session); }});
  const auto outcomes = PlayAll(content, jobs, workers);
  return std::all_of(outcomes.begin(), outcomes.end(),
                     [](const PlayOutcome& o) { return o.drawn && !o.won(); });
}

struct Made {
  ContentJson json;
  LevelLayout layout;
  double difficulty = 0;
  int stars = 0, winners = 0, tried = 0;
  std::string best;
};

// One layout for the place: built, proved and graded, or nothing with the reason.
std::optional<Made> Try(const GameContent& content, const Place& place, double aim, engine::Random& random,
                        const std::vector<ComparedLevel>& others, const GenerateDef& def, std::string& why) {
  const std::string name = fmt::format("level_{:03}", place.index);
  const std::string source = fmt::format("levels/{}.json", name);
  LevelBuilder builder(name, kTryingInk, BeesPerHive(place));
  BuildPlan(place.plan, random, builder);

  Loaded trying = Load(content, builder.Build(), source);
  const LevelLayout layout = ReadLayout(*trying.level);
  if (const auto faults = LayoutFaults(layout); !faults.empty()) return why = faults.front(), std::nullopt;
  for (const ComparedLevel& other : others)
    if (PlacementSimilarity(layout, other.layout) >= kMadeApart)
      return why = "too like " + other.layout.name, std::nullopt;

  SolveDef first{.seed = 1, .moreSeeds = 0, .workers = def.workers, .families = {}, .keep = {}};
  const SolveResult open = Solve(content, *trying.level, first);
  if (!open.best) return why = "no stroke wins", std::nullopt;

  const int stars = StarsAsked(place, layout, open.best->Length(), aim, random);
  builder.SetInk(InkFor(stars, open.best->Length()));
  ContentJson json = builder.Build();
  Loaded final = Load(content, json, source);
  SolveDef proof{.seed = 1, .moreSeeds = kHintSeeds - 1, .workers = def.workers, .families = {}, .keep = {}};
  const SolveResult proved = Solve(content, *final.level, proof);
  if (!proved.Proved()) return why = "no stroke wins as a player meets it with the ink it gets", std::nullopt;
  SetHintPoints(json, proved.best->corners);
  Loaded hinted = Load(content, json, source);
  if (!TrivialStrokesLose(content, *hinted.level, def.workers))
    return why = "a trivial stroke wins", std::nullopt;

  Made made;
  made.json = std::move(json);
  made.layout = ReadLayout(*hinted.level);
  made.stars = proved.bestStars;
  made.difficulty = Difficulty(made.layout, made.stars);
  made.winners = proved.won;
  made.tried = proved.tried;
  made.best = fmt::format("{} about {}", proved.best->family, proved.best->around);
  return made;
}

std::filesystem::path LevelFile(const GameContent& content, int index) {
  return content.folder / "levels" / fmt::format("level_{:03}.json", index);
}

// Names the level in the game screen's list at its index (the list grows to reach it).
void List(const GameContent& content, int index) {
  const std::filesystem::path screen = content.folder / content.library.Get(kGameScreen).file();
  ContentJson json = ReadContentFile(screen);
  for (auto& child : json["children"]) {
    if (!child.contains("components")) continue;
    for (auto& component : child["components"]) {
      if (component.value("type", "") != "GameManager") continue;
      ContentJson& levels = component["fields"]["levels"];
      const std::string name = fmt::format("level_{:03}", index);
      if (static_cast<int>(levels.size()) > index)
        levels[static_cast<size_t>(index)] = name;
      else if (static_cast<int>(levels.size()) == index)
        levels.push_back(name);
      else
        throw std::logic_error(
            fmt::format("level {} would leave a gap in the list of {}", index, levels.size()));
    }
  }
  WriteContentFile(screen, json);
}

}  // namespace

LevelPlan PlanAt(int index) { return PlaceOf(std::clamp(index, kFirstPlanned, kLastPlanned)).plan; }

int GenerateLevels(const GameContent& content, const GenerateDef& def, std::FILE* out) {
  engine::Log::SetStderr(false);
  struct StderrBack {
    ~StderrBack() { engine::Log::SetStderr(true); }
  } stderrBack;
  const std::vector<const engine::Template*> shipped = ShippedLevels(content);
  // Made levels are compared with the levels kept and with those made before them.
  std::vector<ComparedLevel> others;
  for (size_t i = 0; i < shipped.size(); ++i)
    if (static_cast<int>(i) < def.first || static_cast<int>(i) > def.last)
      others.emplace_back(ReadLayout(*shipped[i]));

  int missing = 0;
  std::optional<double> before;
  for (int index = std::max(def.first, kFirstPlanned); index <= std::min(def.last, kLastPlanned); ++index) {
    Place place = PlaceOf(index);
    const double aim = Aim(place, before);
    // Nearer the aim is better, and a breather that dips beats one that does not.
    const auto miss = [&](const Made& m) {
      return std::abs(m.difficulty - aim) + (Breathes(place, m.difficulty, before) ? 0 : 10);
    };
    std::optional<Made> chosen;
    std::vector<std::string> whys;
    int tries = 0;
    for (int attempt = 0; attempt < 3 * def.attempts; ++attempt) {
      // The first attempts look for the layout nearest the aim; later ones only for a level.
      if (chosen && attempt >= def.attempts) break;
      // A plan that makes nothing gives way to a plainer one, so that the list has no gap.
      if (attempt == def.attempts)
        place.plan = LevelPlan{place.plan.idea + " (plainer)", place.plan.footing, {}, 1};
      if (attempt == 2 * def.attempts)
        place.plan = LevelPlan{"a dog in the open (in place of another)", Footing::open};
      ++tries;
      engine::Random random(def.seed * 1000003u + static_cast<uint32_t>(index) * 101u +
                            static_cast<uint32_t>(attempt));
      std::string why;
      std::optional<Made> made = Try(content, place, aim, random, others, def, why);
      if (!made) {
        whys.push_back(why);
        continue;
      }
      if (!chosen || miss(*made) < miss(*chosen)) chosen = std::move(made);
      if (miss(*chosen) <= kAimSlack) break;
    }
    if (!chosen) {
      ++missing;
      std::fprintf(out, "level %d: %s: nothing made in %d tries (%s)\n", index, Describe(place).c_str(),
                   tries, whys.empty() ? "" : whys.back().c_str());
      continue;
    }
    const auto fields = chosen->json["components"][0]["fields"];
    std::fprintf(
        out,
        "level %d: %s: %d bees, ink %.1f; %s, %d stars; %d of %d strokes win; difficulty %.2f (aim %.2f); "
        "%d tr%s\n",
        index, Describe(place).c_str(), chosen->layout.bees(), fields["LineLenghLimit"].get<double>(),
        chosen->best.c_str(), chosen->stars, chosen->winners, chosen->tried, chosen->difficulty, aim, tries,
        tries == 1 ? "y" : "ies");
    std::fflush(out);
    others.emplace_back(chosen->layout);
    before = chosen->difficulty;
    if (def.write) {
      WriteContentFile(LevelFile(content, index), chosen->json);
      List(content, index);
    }
  }
  return missing;
}

}  // namespace inkwall
