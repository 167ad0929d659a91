/*
 * Queues the plays of the chosen levels as one flat batch, runs it, then finds each level's
 * outcomes again by position and judges them. PlaysOf lays out the jobs and notes in LevelPlays
 * where each level's run begins; the outcomes, layouts and generic verdicts are then read in the
 * order of the chosen indices, so these lists must stay in step. A fault either fails its level or
 * is only reported, depending on its gate. The judgements on the list as a whole come last, and
 * only when neither a single level nor a level file was asked for.
 */
#include "game/authoring/level_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/app/trace_file.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "game/authoring/difficulty_curve.h"
#include "game/authoring/generic_answers.h"
#include "game/authoring/generic_strokes.h"
#include "game/authoring/hint_conditions.h"
#include "game/authoring/hint_wiring.h"
#include "game/authoring/lessons.h"
#include "game/authoring/level_layout.h"
#include "game/authoring/level_mechanics.h"
#include "game/authoring/level_rules.h"
#include "game/authoring/level_similarity.h"
#include "game/authoring/list_gates.h"
#include "game/authoring/play_jobs.h"
#include "game/authoring/trivial_strokes.h"
#include "game/boot/game_session.h"
#include "game/boot/level_choice.h"
#include "game/level/game_manager.h"
#include "game/level/level_demands.h"

namespace inkwall {
namespace {

// From this level on, a third of the list or more combines two or three mechanics.
constexpr int kCombinedFrom = 60;
// The third as the number to divide by; the test multiplies by it to stay in whole numbers.
constexpr int kCombinedShare = 3;

// Filled one level at a time by CheckLevels. The pass counts are set against `levels` to decide a
// gate, except lessonsTaught, which is set against `lessons`, since a level need not have one.
struct Summary {
  int levels = 0, hintsWon = 0, hintsProved = 0, trivialLost = 0, noGeneric = 0, notCopies = 0, ownAnswer = 0,
      keepRules = 0, bestAnswer = 0, lessons = 0, lessonsTaught = 0;
  // Indexed by the stars of a hint that won. A lost hint is left out, so the four slots add up to
  // hintsWon.
  int byStars[4] = {0, 0, 0, 0};
  // By condition group: the levels whose hint lost under one of its conditions, and the plays.
  std::map<std::string, int> levelsLost, playsLost, plays;
};

// Where a level's plays lie in the list of all plays: its hint under each condition (the
// plain one first), then each trivial stroke in order.
struct LevelPlays {
  // An index into the jobs, and by the same number into their outcomes.
  size_t first = 0;
  // Its length also decides where the trivial strokes begin, so it must not change once the
  // level's jobs are queued.
  std::vector<PlayCondition> conditions;

  // With `first` at 20 and 5 conditions, the hint's plays are 20 to 24 and Trivial(0) is 25.
  size_t Trivial(size_t t) const { return first + conditions.size() + t; }
};

// A level file goes before `level` and gets the index one past the last shipped level, even when
// it edits a shipped one. That index must therefore not be used on the shipped list.
std::vector<int> IndicesToCheck(int count, const LevelCheckDef& def) {
  if (def.levelFile) return {count};
  if (def.level) {
    // Has to come before the index is returned: CheckLevels subscripts the shipped levels with it
    // and does not test it again.
    CheckLevelIndex(*def.level, count, "--level");
    return {*def.level};
  }
  std::vector<int> indices(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) indices[static_cast<size_t>(i)] = i;
  return indices;
}

// `at`: the index each level plays at.
std::vector<PlayJob> PlaysOf(const std::vector<int>& indices, const std::vector<int>& at, int shipped,
                             const LevelCheckDef& def, std::vector<LevelPlays>& where) {
  // The order of the pushes is what LevelPlays relies on: the conditions in order, then
  // kTrivialStrokes in order. If a level has 5 conditions and there were 3 trivial strokes, it
  // takes jobs 0 to 7 and the next level's `first` is 8.
  std::vector<PlayJob> jobs;
  for (size_t k = 0; k < indices.size(); ++k) {
    const int index = indices[k];
    const LevelToPlay level{index, def.levelFile, def.attempt};
    where.push_back({jobs.size(), HintConditions(def.attempt, NextReaches(at[k], shipped))});
    // The cut comes before the loop that queues the plays, so that the number queued and the
    // number Trivial() skips agree.
    if (def.quick) where.back().conditions.resize(1);
    for (const PlayCondition& condition : where.back().conditions) {
      // The stroke is handed over as a function because its points come from the session of the
      // play, which does not exist yet.
      PlayJob job = ConditionPlay(level, def.seed, condition,
                                  [](GameSession& session) { return session.HintPoints(); });
      job.what = {{"level", index}, {"stroke", "hint"}, {"condition", condition.name}};
      jobs.push_back(std::move(job));
    }
    for (const TrivialStrokeName& trivial : kTrivialStrokes)
      jobs.push_back({level,
                      def.seed,
                      [kind = trivial.kind](GameSession& session) { return TrivialStroke(kind, session); },
                      {{"level", index}, {"stroke", trivial.name}}});
  }
  return jobs;
}

// The level of the list most like level `self` of it.
SimilarPair NearestInList(const std::vector<ComparedLevel>& list, int self) {
  // `b` stays -1 when the list holds no other level, so callers test it before using it as an
  // index.
  SimilarPair nearest{self, -1, 0};
  for (size_t j = 0; j < list.size(); ++j) {
    if (static_cast<int>(j) == self) continue;
    const double s = Similarity(list[static_cast<size_t>(self)], list[j]);
    // The test on `b` lets the first other level in even at similarity 0. After that only a
    // greater similarity replaces it, so of two levels at 0.70 the one earlier in the list is
    // named.
    if (nearest.b < 0 || s > nearest.similarity) nearest = {self, static_cast<int>(j), s};
  }
  return nearest;
}

// Only prints; it judges nothing. The rows of the second table come from ConditionGroups rather
// than from the maps, so a group without a single loss or play still gets its row.
void PrintTables(std::FILE* out, const Summary& summary, int failures) {
  std::fprintf(out, "\n%-24s %6s\n", "summary", "levels");
  const auto row = [out](const std::string& what, int count) {
    std::fprintf(out, "%-24s %6d\n", what.c_str(), count);
  };
  row("checked", summary.levels);
  row("hint wins", summary.hintsWon);
  row("  as it is met", summary.hintsProved);
  for (int stars = 3; stars >= 1; --stars)
    row(fmt::format("  with {} star{}", stars, stars == 1 ? "" : "s"), summary.byStars[stars]);
  row("trivial strokes lose", summary.trivialLost);
  row("generic strokes lose", summary.noGeneric);
  row("no near-copy", summary.notCopies);
  row(fmt::format("an answer of {} at most", kMostLevelsAShape), summary.ownAnswer);
  row("keep the screen's rules", summary.keepRules);
  row("failing", failures);

  std::fprintf(out, "\n%-24s %6s %14s\n", "hint lost", "levels", "plays");
  // A group that was never lost has no entry, and operator[] cannot be used on a const map, so a
  // missing group is read as 0.
  const auto count = [](const std::map<std::string, int>& counts, const std::string& group) {
    const auto found = counts.find(group);
    return found == counts.end() ? 0 : found->second;
  };
  for (const std::string& group : ConditionGroups())
    std::fprintf(out, "%-24s %6d %6d of %-6d\n", group.c_str(), count(summary.levelsLost, group),
                 count(summary.playsLost, group), count(summary.plays, group));
}

// The share of each band, and of the whole list, that falls to each family of generic strokes;
// returns the whole list's shares.
FamilyShares PrintFamilyShares(std::FILE* out, const std::vector<GenericVerdict>& verdicts) {
  const int n = static_cast<int>(verdicts.size());
  std::fprintf(out, "\n%-12s", "falls to");
  for (const std::string& family : GenericFamilies()) std::fprintf(out, " %8s", family.c_str());
  std::fprintf(out, " %8s\n", "any");
  const auto row = [&](const std::string& what, const FamilyShares& shares) {
    std::fprintf(out, "%-12s", what.c_str());
    for (int count : shares.byFamily) std::fprintf(out, " %7.0f%%", 100.0 * count / shares.levels());
    std::fprintf(out, " %7.0f%%\n", 100.0 * shares.any / shares.levels());
  };
  // Rounded up, so that the bands cover the list in kBands rows at most: were kBands 4, ten levels
  // would give a size of 3 and the rows 0-2, 3-5, 6-8 and 9-9. The max keeps the loop's step above
  // 0.
  const int bandSize = std::max(1, (n + kBands - 1) / kBands);
  for (int first = 0; first < n; first += bandSize) {
    const int last = std::min(n, first + bandSize) - 1;
    row(fmt::format("{}-{}", first, last), SharesOf(verdicts, first, last));
  }
  const FamilyShares list = SharesOf(verdicts, 0, n - 1);
  row("all levels", list);
  for (const std::string& fault : ShareFaults(list))
    std::fprintf(out, "generic strokes: %s\n", fault.c_str());
  return list;
}

}  // namespace

// Returns the number of failed levels, to which a check of the whole list adds what the gate table
// returns.
int CheckLevels(const GameContent& content, const LevelCheckDef& def, std::FILE* out) {
  // The game's own log lines would bury the check's: they go to the trace, or to standard
  // error when asked for.
  engine::Log::SetStderr(def.verbose);
  // A destructor does this so that the log is also turned back on when an exception leaves the
  // function, as for a bad --level. It turns standard error on whatever the setting was before.
  struct StderrBack {
    ~StderrBack() { engine::Log::SetStderr(true); }
  } stderrBack;
  const std::vector<const engine::Template*> shipped = ShippedLevels(content);
  const std::vector<int> indices = IndicesToCheck(static_cast<int>(shipped.size()), def);
  // Shipped levels only. A level file goes into `list` and `checkedLayouts` instead, so an index
  // from IndicesToCheck fits here only when there is no level file.
  std::vector<LevelLayout> layouts;
  for (const engine::Template* level : shipped) layouts.push_back(ReadLayout(*level));
  // The list the levels are compared in: a level file takes the place of the shipped level
  // it edits (it is not compared with itself), or comes after the last.
  std::vector<ComparedLevel> list(layouts.begin(), layouts.end());
  // One past the last shipped level, which also serves as the mark that no shipped level has the
  // file's name.
  int fileAt = static_cast<int>(list.size());
  if (def.levelFile) {
    for (size_t j = 0; j < shipped.size(); ++j)
      if (shipped[j]->name() == def.levelFile->name()) fileAt = static_cast<int>(j);
    // Tested before the list grows. With 80 shipped levels, a file with a new name is appended at
    // 80 and one named like level 7 overwrites entry 7; either way list[fileAt] is then the file.
    if (fileAt == static_cast<int>(list.size()))
      list.emplace_back(ReadLayout(*def.levelFile));
    else
      list[static_cast<size_t>(fileAt)] = ComparedLevel(ReadLayout(*def.levelFile));
  }

  // The place in the list, as against the index: a file that edits level 7 of 80 has index 80 but
  // plays at 7, and NextReaches is asked about 7.
  std::vector<int> at;
  for (int index : indices) at.push_back(def.levelFile ? fileAt : index);
  std::vector<LevelPlays> where;
  const std::vector<PlayJob> jobs = PlaysOf(indices, at, static_cast<int>(shipped.size()), def, where);
  std::unique_ptr<engine::TraceFile> trace;
  if (!def.tracePath.empty()) trace = std::make_unique<engine::TraceFile>(def.tracePath);
  // Read below through `where`, so the outcomes have to come in the order of the jobs, however
  // many workers share them.
  const std::vector<PlayOutcome> plays = PlayAll(content, jobs, def.workers, trace.get());
  if (trace) trace->Close(nlohmann::json::object());
  // Built in step with `indices`, so that generic[k] is the verdict on indices[k].
  std::vector<LevelToPlay> checked;
  std::vector<LevelLayout> checkedLayouts;
  for (int index : indices) {
    checked.push_back({index, def.levelFile});
    checkedLayouts.push_back(def.levelFile ? ReadLayout(*def.levelFile)
                                           : layouts[static_cast<size_t>(index)]);
  }
  const std::vector<GenericVerdict> generic =
      JudgeGenericStrokes(content, checked, checkedLayouts, def.seed, def.workers);

  const bool wholeList = !def.levelFile && !def.level;
  Summary summary;
  int failures = 0;
  // By shipped index, to lie beside `layouts` in JudgeCurve. Levels that were not checked keep 0,
  // but the curve is judged only when the whole list was.
  std::vector<int> hintStars(shipped.size(), 0);
  for (size_t k = 0; k < indices.size(); ++k) {
    const int index = indices[k];
    // The level file is tested first because its index lies past the end of `shipped`.
    const engine::Template& level = def.levelFile ? *def.levelFile : *shipped[static_cast<size_t>(index)];
    const LevelLayout& layout = checkedLayouts[k];
    // Only `reasons` makes a level fail; `pending` is just printed on its line. A lost hint, a
    // trivial stroke and a broken layout rule go straight into `reasons`, as no gate can put them
    // off.
    std::vector<std::string> reasons, pending;
    // A fault under a gate the shipped list is not yet held to is reported, not failed; a
    // level file is held to every gate.
    const auto fault = [&](Gate gate, std::string what) {
      (Enforced(gate) || def.levelFile ? reasons : pending).push_back(std::move(what));
    };

    const PlayOutcome& hint = plays[where[k].first];
    if (!hint.won()) reasons.push_back(fmt::format("the hint {}", OutcomeName(hint)));
    // The hint as the player meets it.
    std::vector<std::string> lostUnder;
    // A set, so that a level losing under three conditions of one group adds 3 to playsLost but 1
    // to levelsLost.
    std::set<std::string> groupsLost;
    // Starts at 1 because the plain play is counted after the loop. In a quick check there is
    // nothing here to visit.
    for (size_t c = 1; c < where[k].conditions.size(); ++c) {
      const PlayCondition& condition = where[k].conditions[c];
      const PlayOutcome& met = plays[where[k].first + c];
      ++summary.plays[condition.group];
      if (met.won()) continue;
      ++summary.playsLost[condition.group];
      groupsLost.insert(condition.group);
      lostUnder.push_back(fmt::format("{} ({})", condition.name, OutcomeName(met)));
    }
    // A lost plain play already has its own reason, so it stays out of `lostUnder`, but the tables
    // by group still have to count it.
    if (!hint.won()) groupsLost.insert(where[k].conditions.front().group);
    ++summary.plays[where[k].conditions.front().group];
    summary.playsLost[where[k].conditions.front().group] += hint.won() ? 0 : 1;
    for (const std::string& group : groupsLost) ++summary.levelsLost[group];
    if (!lostUnder.empty())
      fault(Gate::hintAsMet, fmt::format("the hint loses {}", fmt::join(lostUnder, ", ")));
    // The plain play is taken off separately because `lostUnder` leaves it out: with 6 conditions,
    // 2 in `lostUnder` and the plain one lost, 6 - 2 - 1 gives "won 3 of 6 as met".
    const std::string proof = fmt::format(
        "won {} of {} as met", where[k].conditions.size() - lostUnder.size() - (hint.won() ? 0 : 1),
        where[k].conditions.size());
    if (!def.levelFile) hintStars[static_cast<size_t>(index)] = hint.stars;
    std::vector<std::string> trivialParts;
    bool trivialLost = true;
    for (size_t t = 0; t < kTrivialStrokes.size(); ++t) {
      const PlayOutcome& trivial = plays[where[k].Trivial(t)];
      trivialParts.push_back(
          fmt::format("{} {} at {:.2f} s", kTrivialStrokes[t].name, OutcomeName(trivial), trivial.decidedAt));
      // A trivial stroke that could not be drawn proves nothing of the level.
      if (trivial.won() || !trivial.drawn) {
        trivialLost = false;
        reasons.push_back(fmt::format("{} {}", kTrivialStrokes[t].what, OutcomeName(trivial)));
      }
    }

    // A plainer stroke that earns more stars than the hint: the hint teaches the worse answer.
    const GenericVerdict& plain = generic[k];
    // A lost hint has failed already and is not compared. Equal stars are no fault: 3 against 3
    // passes, 3 against the hint's 2 does not.
    const bool worseHint = hint.won() && plain.BestStars() > hint.stars;
    if (worseHint)
      fault(Gate::bestAnswer,
            fmt::format("a generic stroke earns {} stars, the hint {}", plain.BestStars(), hint.stars));
    // A lesson of the first levels: its family wins, the other families taught there lose.
    const int self = def.levelFile ? fileAt : index;
    // Asked by place in the list, so a file that edits a shipped level is held to that level's
    // lesson.
    if (const std::optional<Lesson> lesson = LessonAt(self)) {
      const std::vector<std::string> lessonFaults = LessonFaults(*lesson, plain);
      for (const std::string& what : lessonFaults) fault(Gate::lessons, what);
      ++summary.lessons;
      summary.lessonsTaught += lessonFaults.empty() ? 1 : 0;
    }

    const SimilarPair nearest = NearestInList(list, self);
    const bool copy = nearest.b >= 0 && nearest.similarity >= kNearCopy;
    if (copy)
      fault(Gate::noNearCopy, fmt::format("a near-copy of level {} ({:.2f})", nearest.b, nearest.similarity));
    const std::vector<int> sameAnswer = SameAnswers(list, static_cast<size_t>(self));
    const bool worn = static_cast<int>(sameAnswer.size()) > kMostLevelsAShape;
    if (worn)
      fault(Gate::ownAnswer, fmt::format("its answer is the answer of {} levels ({}; at most {})",
                                         sameAnswer.size(), fmt::join(sameAnswer, ", "), kMostLevelsAShape));

    // Gathered apart from `reasons` first, so that keepRules can tell a broken rule from the
    // level's other failures.
    std::vector<std::string> broken = LayoutFaults(layout);
    for (const std::string& kind : UnknownKinds(layout))
      broken.push_back(fmt::format("{} is a prefab the list of mechanics does not know", kind));
    if (auto wiring = HintWiringFault(level)) broken.push_back("the hint is not wired: " + *wiring);
    for (const engine::ContentError& demand : DemandFaults(level)) broken.push_back(demand.reason());
    reasons.insert(reasons.end(), broken.begin(), broken.end());

    // These counts follow what was found, not whether it failed the level. A near-copy that is
    // only pending still lowers notCopies, so the gate table shows how far the list is from a gate
    // not yet enforced.
    ++summary.levels;
    summary.hintsWon += hint.won() ? 1 : 0;
    // In a quick check `lostUnder` is empty and this merely equals hintsWon, which is why that
    // gate is not recorded then.
    summary.hintsProved += hint.won() && lostUnder.empty() ? 1 : 0;
    summary.trivialLost += trivialLost ? 1 : 0;
    summary.noGeneric += plain.falls.empty() ? 1 : 0;
    summary.notCopies += copy ? 0 : 1;
    summary.ownAnswer += worn ? 0 : 1;
    summary.bestAnswer += worseHint ? 0 : 1;
    summary.keepRules += broken.empty() ? 1 : 0;
    if (hint.won()) ++summary.byStars[std::clamp(hint.stars, 0, 3)];
    // Counts levels, not reasons: a level with four reasons adds 1.
    if (!reasons.empty()) ++failures;

    const std::string nearestPart =
        nearest.b < 0 ? "" : fmt::format("; nearest level {} ({:.2f})", nearest.b, nearest.similarity);
    // The strings formatted in the arguments are temporaries that last until this call ends; their
    // c_str() pointers must not be kept in variables set up before it.
    std::fprintf(
        out,
        "level %d: hint %s at %.2f s, %d stars, ink left %.0f%%, %s; trivial strokes: %s; falls to %s; "
        "difficulty %.2f%s%s%s\n",
        index, OutcomeName(hint), hint.decidedAt, hint.stars, hint.inkLeft * 100, proof.c_str(),
        fmt::format("{}", fmt::join(trivialParts, ", ")).c_str(), plain.Describe().c_str(),
        Difficulty(layout, hint.stars, !plain.falls.empty()), nearestPart.c_str(),
        reasons.empty() ? "" : fmt::format("  <- FAILS: {}", fmt::join(reasons, "; ")).c_str(),
        pending.empty() ? "" : fmt::format("  <- to make again: {}", fmt::join(pending, "; ")).c_str());
  }
  PrintTables(out, summary, failures);
  // What follows reads `layouts`, `hintStars` and `generic` side by side by level index, which
  // holds only when every shipped level was checked.
  if (!wholeList) return failures;

  // The list as a whole: its closest pair, its mechanics, its difficulty curve; then how it
  // stands against every gate.
  GateTable gates;
  const auto ofLevels = [&](int count) { return fmt::format("{} of {} levels", count, summary.levels); };
  // A quick check plays each hint once: it proves nothing of the hint as it is met.
  if (!def.quick)
    gates.Record(Gate::hintAsMet, ofLevels(summary.hintsProved), summary.hintsProved == summary.levels);
  gates.Record(Gate::bestAnswer, ofLevels(summary.bestAnswer), summary.bestAnswer == summary.levels);
  gates.Record(Gate::lessons, fmt::format("{} of {} lessons", summary.lessonsTaught, summary.lessons),
               summary.lessonsTaught == summary.lessons);
  gates.Record(Gate::noNearCopy, ofLevels(summary.notCopies), summary.notCopies == summary.levels);
  gates.Record(Gate::ownAnswer, ofLevels(summary.ownAnswer), summary.ownAnswer == summary.levels);

  const Nearest nearest = NearestLevels(list);
  if (nearest.closest.b >= 0)
    std::fprintf(out, "\nclosest pair: levels %d and %d (%.2f; near-copies from %.2f)\n", nearest.closest.a,
                 nearest.closest.b, nearest.closest.similarity, kNearCopy);

  const int owed = LevelsOwedAMechanic(static_cast<int>(layouts.size()));
  std::fprintf(out, "\n%-24s %6s   (each in %d or more)\n", "mechanic", "levels", owed);
  // Starts at the number of levels, so a mechanic found in all of them is never named as the
  // scarcest. The gate rests on the fewest alone: one mechanic under what is owed is enough to
  // miss it.
  int fewest = static_cast<int>(layouts.size());
  std::string scarcest;
  for (const MechanicCount& m : CountMechanics(layouts, content.library)) {
    if (m.levels < fewest) fewest = m.levels, scarcest = m.name;
    std::fprintf(out, "%-24s %6d%s\n", m.name.c_str(), m.levels,
                 m.levels < owed ? "  <- too few levels" : "");
  }
  gates.Record(Gate::mechanics, fmt::format("fewest: {} in {}", scarcest, fewest), fewest >= owed);

  const FamilyShares shares = PrintFamilyShares(out, generic);
  // An index into byFamily, and by the same order into GenericFamilies; of equal families the
  // first is kept.
  int widest = 0;
  for (size_t f = 0; f < shares.byFamily.size(); ++f)
    if (shares.byFamily[f] > shares.byFamily[static_cast<size_t>(widest)]) widest = static_cast<int>(f);
  gates.Record(
      Gate::familyShares,
      fmt::format("{} {:.0f}%, all {:.0f}% (at most {:.0f}%, {:.0f}%)",
                  GenericFamilies()[static_cast<size_t>(widest)],
                  100.0 * shares.byFamily[static_cast<size_t>(widest)] / shares.levels(),
                  100.0 * shares.any / shares.levels(), kMostOfOneFamily * 100, kMostOfAllFamilies * 100),
      ShareFaults(shares).empty());

  // Two or three mechanics together in a share of the levels from kCombinedFrom on.
  int combined = 0, late = 0;
  // A list of kCombinedFrom levels or fewer leaves `late` at 0, and the gate is then met.
  for (size_t i = kCombinedFrom; i < layouts.size(); ++i) {
    const size_t n = MechanicsOf(layouts[i]).size();
    // A level with four mechanics or more counts in `late` but not in `combined`.
    combined += n >= 2 && n <= 3 ? 1 : 0;
    ++late;
  }
  // Multiplied rather than divided, so that nothing is rounded away: of 41 late levels 13 are too
  // few (39 < 41) and 14 are enough (42), while 41 / 3 would round down to 13 and let 13 pass.
  const bool fewCombined = late > 0 && combined * kCombinedShare < late;
  std::fprintf(out, "\nlevels %d-%d with two or three mechanics: %d of %d (a third or more)\n", kCombinedFrom,
               static_cast<int>(layouts.size()) - 1, combined, late);
  gates.Record(Gate::combined, fmt::format("{} of {} from level {}", combined, late, kCombinedFrom),
               !fewCombined);

  // One entry a level in list order, to match `layouts` and `hintStars`.
  std::vector<bool> obvious;
  for (const GenericVerdict& v : generic) obvious.push_back(!v.falls.empty());
  const CurveVerdict curve = JudgeCurve(layouts, hintStars, obvious);
  std::fprintf(out, "\n%-12s %10s %6s %9s %6s %8s %13s\n", "levels", "difficulty", "ink", "mechanics", "bees",
               "generic", "3-star hints");
  for (const CurveBand& band : curve.bands)
    std::fprintf(out, "%-12s %10.2f %6.1f %9.2f %6.1f %8d %7d of %d\n",
                 fmt::format("{}-{}", band.first, band.last).c_str(), band.difficulty, band.ink,
                 band.mechanics, band.bees, band.obvious, band.threeStarHints, band.last - band.first + 1);
  if (!curve.judged) std::fprintf(out, "the curve is judged on %d levels or more\n", kShortestCurve);
  for (const std::string& what : curve.faults) std::fprintf(out, "curve: %s\n", what.c_str());
  // The table has room for one fault, the first; the lines printed just above give them all.
  gates.Record(Gate::curve, curve.faults.empty() ? "rises and breathes" : curve.faults.front(),
               curve.faults.empty());
  // The gates' part is added to the failed levels, so on a whole list a result above 0 need not
  // mean that a level failed.
  return failures + gates.Print(out);
}

}  // namespace inkwall
