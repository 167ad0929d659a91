#include "game/authoring/level_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/content/required_fields.h"
#include "engine/content/template.h"
#include "engine/content/template_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/authoring/content_json.h"
#include "game/authoring/difficulty_curve.h"
#include "game/authoring/generic_answers.h"
#include "game/authoring/level_layout.h"
#include "game/authoring/level_rules.h"
#include "game/authoring/level_similarity.h"
#include "game/authoring/level_solver.h"
#include "game/authoring/play_jobs.h"
#include "game/authoring/trivial_strokes.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "game/level/level_demands.h"

namespace inkwall {
namespace {

// Made levels keep this far from being near-copies.
constexpr double kMadeApart = kNearCopy - 0.05;
// World units of ink while a layout is first tried: enough for any candidate; level units of
// the shortest answer worth looking for; how far inside the ink the solver keeps its
// candidates; how many of its best winners it proves.
constexpr float kTryingInk = 12;
constexpr float kShortestAnswer = 0.9f;
constexpr float kInkMargin = 0.97f;
constexpr size_t kFinalists = 8;
// The ink a level gets over its shortest winning stroke, rung by rung: three stars want the
// stroke within a third of the ink, two within two thirds (the tight rung just within), one
// star any stroke that fits.
struct InkRung {
  int stars;
  float factor;
};
constexpr InkRung kInkRungs[] = {{3, 3.2f}, {2, 2.0f}, {2, 1.75f}, {1, 1.3f}};
constexpr float kMostInk = 16 * GameManager::kLevelScale;
// The trivial strokes must lose on this many seeds: the bees set off differently on each.
constexpr uint32_t kTrivialSeeds = 3;
// The most plans tried for one place, its own first.
constexpr int kPlansAPlace = 12;
// A level's difficulty may miss its place's aim by this much.
constexpr double kAimSlack = 0.7;
// The most bees one hive sends out: one an exit point of the Hive prefab.
constexpr int kMostBeesAHive = 8;

// Layouts looked at in a montage and turned down by hand, by place: the generator skips that
// many layouts there (each line says why).
struct Rejected {
  int index, layouts;
  const char* why;
};
constexpr Rejected kRejectedByHand[] = {{-1, 0, ""}};

int RejectedAt(int index) {
  int layouts = 0;
  for (const Rejected& r : kRejectedByHand)
    if (r.index == index) layouts += r.layouts;
  return layouts;
}

struct Place {
  int index;
  LevelPlan plan;
  // 0 at the first planned place, 1 at the last.
  double progress;
  // An easier level between harder ones.
  bool breather;
};

Place PlaceOf(int index, const LevelPlan& plan) {
  // A hand-made level made again keeps its place at the start of the list.
  const int k = std::max(0, index - kFirstPlanned);
  Place place{index, plan, static_cast<double>(k) / (kLastPlanned - kFirstPlanned),
              index >= kFirstPlanned && k % 4 == 3};
  // More hives as the list goes on: a careless answer lets bees in somewhere.
  if (!place.breather && place.plan.hiveCount > 0)
    place.plan.hiveCount += (place.progress > 0.25 ? 1 : 0) + (place.progress > 0.7 ? 1 : 0);
  return place;
}

std::string Describe(const Place& place) {
  return fmt::format("{}{}, {} hive{}", place.plan.idea, place.breather ? " (a breather)" : "",
                     place.plan.hiveCount, place.plan.hiveCount == 1 ? "" : "s");
}

// A breather aims this far under the rising line, and lands at least kBreatherDip under the
// level before it, so that the dip shows however the level before it came out.
constexpr double kBreatherDrop = 1.8;
constexpr double kBreatherDip = kDip + 0.15;

// `before`: the difficulty of the level made just before, if any.
double Aim(const Place& place, std::optional<double> before) {
  const double rising = 3.4 + 3.2 * place.progress;
  if (!place.breather) return rising;
  return before ? std::min(rising - kBreatherDrop, *before - kBreatherDip - 0.3) : rising - kBreatherDrop;
}

// A breather that does not dip under the level before it is no breather.
bool Breathes(const Place& place, double difficulty, std::optional<double> before) {
  return !place.breather || !before || difficulty <= *before - kBreatherDip;
}

int BeesPerHive(const Place& place) {
  const int bees = 6 + static_cast<int>(std::lround(2 * place.progress)) - (place.breather ? 2 : 0);
  return std::min({bees, kMostBeesAHive, (kMostBees - 1) / std::max(1, place.plan.hiveCount)});
}

float InkFor(const InkRung& rung, float shortest) {
  const float ink = std::min(kMostInk, shortest * GameManager::kLevelScale * rung.factor);
  return std::round(ink * 10) / 10;
}

// The first rung that asks for `stars`.
size_t RungFor(int stars) {
  size_t r = 0;
  while (kInkRungs[r].stars > stars) ++r;
  return r;
}

// The stars the level's ink leaves within reach of its shortest winner: three on a breather,
// else those that bring the level nearest its aim; one star only late in the list, and
// rarely.
int StarsAsked(const Place& place, LevelLayout layout, float shortest, double aim, engine::Random& random) {
  if (place.breather) return 3;
  const bool oneStar = place.progress > 0.3 && random.Value() < 0.08;
  int best = 3;
  double bestMiss = 0;
  for (int stars = 3; stars >= (oneStar ? 1 : 2); --stars) {
    layout.ink = InkFor(kInkRungs[RungFor(stars)], shortest) / GameManager::kLevelScale;
    const double miss = std::abs(Difficulty(layout, stars, false) - aim);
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
  CheckLevelDemands(*loaded.level);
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

// Whether the level, answered by `stroke`, would be too like the levels already there: a
// near-copy, or an answer that kMostLevelsAShape levels already give.
bool AnswerTaken(const LevelLayout& layout, const CandidateStroke& stroke,
                 const std::vector<ComparedLevel>& others) {
  LevelLayout answered = layout;
  answered.hint = stroke.corners;
  const ComparedLevel level(std::move(answered));
  int same = 0;
  for (const ComparedLevel& other : others) {
    if (Similarity(level, other) >= kMadeApart) return true;
    if (level.answer && other.answer && ShapesApart(*level.answer, *other.answer, kSameShape) <= kSameShape)
      ++same;
  }
  return same >= kMostLevelsAShape;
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

  // The generic strokes with ink to spare: one that wins whole must be cut by the ink the
  // level gets, so the answer must be that much shorter at the lowest rung the place allows.
  const int lowest = place.progress > 0.3 && !place.breather ? 1 : 2;
  size_t lastRung = 0;
  while (lastRung + 1 < std::size(kInkRungs) && kInkRungs[lastRung + 1].stars >= lowest) ++lastRung;
  float longest = kTryingInk / GameManager::kLevelScale;
  const std::vector<GenericVerdict> spare =
      JudgeGenericStrokes(content, {LevelToPlay{0, trying.level}}, {layout}, def.seed, def.workers);
  for (const GenericFall& fall : spare.front().falls)
    longest = std::min(longest, fall.length / kInkRungs[lastRung].factor);
  if (longest < kShortestAnswer) return why = "falls to a stroke shorter than any answer", std::nullopt;
  builder.SetInk(std::min(kTryingInk, longest * GameManager::kLevelScale / kInkMargin));
  Loaded capped = Load(content, builder.Build(), source);

  // A dome or an arc about a dog is the answer the generic strokes stand for: a made level
  // asks for another.
  std::vector<std::string> families;
  for (const std::string& family : StrokeFamilies())
    if (family != "dome" && family != "arc") families.push_back(family);
  const auto keep = [&](const CandidateStroke& stroke) { return !AnswerTaken(layout, stroke, others); };
  SolveDef open{.seed = def.seed,
                .moreSeeds = 0,
                .workers = def.workers,
                .families = families,
                .keep = keep,
                .prove = false};
  const SolveResult first = Solve(content, *capped.level, open);
  if (!first.best) return why = "no stroke wins", std::nullopt;

  // The ink for the stars asked, then no generic stroke may win with it: where one does, the
  // next rung down (a level that only a short answer fits), as far as the place allows.
  ContentJson json;
  Loaded inked;
  for (size_t rung = RungFor(StarsAsked(place, layout, first.best->Length(), aim, random));; ++rung) {
    builder.SetInk(InkFor(kInkRungs[rung], first.best->Length()));
    json = builder.Build();
    inked = Load(content, json, source);
    const LevelLayout inkedLayout = ReadLayout(*inked.level);
    const std::vector<GenericVerdict> generic =
        JudgeGenericStrokes(content, {LevelToPlay{0, inked.level}}, {inkedLayout}, def.seed, def.workers);
    if (generic.front().falls.empty()) break;
    if (rung >= lastRung) return why = "falls to " + generic.front().falls.front().name, std::nullopt;
  }

  SolveDef proof{.seed = def.seed,
                 .moreSeeds = 0,
                 .workers = def.workers,
                 .families = families,
                 .keep = keep,
                 .prove = true,
                 .finalists = kFinalists};
  const SolveResult proved = Solve(content, *inked.level, proof);
  if (!proved.Proved()) return why = "no stroke wins as a player meets it", std::nullopt;
  if (proved.bestStars < lowest)
    return why = "the answer earns fewer stars than the place asks", std::nullopt;
  SetHintPoints(json, proved.best->corners);
  Loaded hinted = Load(content, json, source);
  if (!TrivialStrokesLose(content, *hinted.level, def.workers))
    return why = "a trivial stroke wins", std::nullopt;

  Made made;
  made.json = std::move(json);
  made.layout = ReadLayout(*hinted.level);
  made.stars = proved.bestStars;
  made.difficulty = Difficulty(made.layout, made.stars, false);
  made.winners = proved.won;
  made.tried = proved.tried;
  made.best = fmt::format("{} about {}", proved.best->family, proved.best->around);
  return made;
}

// The reasons layouts were turned down, each with how many: "3 falls to a dome, 1 no stroke wins".
std::string Tally(const std::vector<std::string>& whys) {
  std::vector<std::pair<std::string, int>> counts;
  for (std::string why : whys) {
    // A generic stroke is counted by its family, a copy by the word.
    if (why.starts_with("falls to ") && !why.starts_with("falls to a "))
      why = "falls to a " + why.substr(9, why.find(' ', 9) - 9);
    if (why.starts_with("too like ")) why = "too like another level";
    const auto found =
        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == why; });
    if (found == counts.end())
      counts.emplace_back(why, 1);
    else
      ++found->second;
  }
  std::string text;
  for (const auto& [why, n] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", n, why);
  return text;
}

std::filesystem::path LevelFile(const GameContent& content, int index) {
  return content.folder / "levels" / fmt::format("level_{:03}.json", index);
}

// Names the level in the game screen's list at its index (the list grows to reach it).
void List(const GameContent& content, int index) {
  // The path the screen was read from, inside the content folder however that was named.
  const std::filesystem::path screen = content.library.Get(kGameScreen).file();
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
  // How many places each plan has made in this run: none makes more than kUsesAPlan.
  std::map<const LevelPlan*, int> used;
  for (int index = std::max(def.first, kFirstReworked); index <= std::min(def.last, kLastPlanned); ++index) {
    if (KeptByHand(index)) {
      std::fprintf(out, "level %d: made by hand, kept\n", index);
      continue;
    }
    std::optional<Made> chosen;
    std::optional<Place> chosenPlace;
    std::vector<std::string> whys;
    int tries = 0;
    // The place's own plan first; when it makes nothing, or has served its places, the plans
    // that stand in for it.
    int plan = 0;
    const LevelPlan* chosenPlan = nullptr;
    for (const LevelPlan* tried : PlansFor(index)) {
      if (chosen || plan == kPlansAPlace) break;
      if (used[tried] >= kUsesAPlan) continue;
      const Place place = PlaceOf(index, *tried);
      const double aim = Aim(place, before);
      // Nearer the aim is better, and a breather that dips beats one that does not.
      const auto miss = [&](const Made& m) {
        return std::abs(m.difficulty - aim) + (Breathes(place, m.difficulty, before) ? 0 : 10);
      };
      const int skipped = tried == &PlanAt(index) ? RejectedAt(index) : 0;
      for (int attempt = skipped; attempt < skipped + def.attempts; ++attempt) {
        ++tries;
        engine::Random random(def.seed * 1000003u + static_cast<uint32_t>(index) * 101u +
                              static_cast<uint32_t>(plan) * 7919u + static_cast<uint32_t>(attempt));
        std::string why;
        std::optional<Made> made = Try(content, place, aim, random, others, def, why);
        if (!made) {
          whys.push_back(why);
          continue;
        }
        if (!chosen || miss(*made) < miss(*chosen))
          chosen = std::move(made), chosenPlace = place, chosenPlan = tried;
        if (miss(*chosen) <= kAimSlack) break;
      }
      if (chosen) {
        const auto fields = chosen->json["components"][0]["fields"];
        std::fprintf(
            out,
            "level %d: %s: %d bees, ink %.1f; %s, %d stars; %d of %d strokes win; difficulty %.2f (aim "
            "%.2f); %d tr%s%s\n",
            index, Describe(*chosenPlace).c_str(), chosen->layout.bees(),
            fields["LineLenghLimit"].get<double>(), chosen->best.c_str(), chosen->stars, chosen->winners,
            chosen->tried, chosen->difficulty, aim, tries, tries == 1 ? "y" : "ies",
            whys.empty() ? "" : fmt::format(" ({})", Tally(whys)).c_str());
      }
      ++plan;
    }
    if (!chosen) {
      ++missing;
      std::fprintf(out, "level %d: %s: nothing made in %d tries (%s)\n", index,
                   Describe(PlaceOf(index, PlanAt(index))).c_str(), tries, Tally(whys).c_str());
      std::fflush(out);
      continue;
    }
    std::fflush(out);
    ++used[chosenPlan];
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
