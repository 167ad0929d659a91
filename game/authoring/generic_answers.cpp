/*
 * Plays each level's generic strokes in two batches and boils the outcomes down to one verdict a
 * level, which are then counted by family and held against the limits for a list. Outcomes are
 * matched to strokes by position alone, so the job lists and the lists beside them must be filled
 * in the same order. JudgeGenericStrokes makes the verdicts, SharesOf tallies a run of them, and
 * ShareFaults turns a tally into messages.
 */
#include "game/authoring/generic_answers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "game/authoring/generic_strokes.h"
#include "game/authoring/play_jobs.h"
#include "game/boot/game_session.h"

namespace inkwall {
namespace {

// Entry i tells which level and stroke job i of the first batch played, so that an outcome can be
// traced back to them.
struct Tried {
  size_t level;
  GenericStroke stroke;
};

PlayJob Job(const LevelToPlay& level, uint32_t seed, const GenericStroke& stroke) {
  // The corners are copied into the job, because the caller moves the stroke away right after
  // making it. They become hint points only once the play has a session.
  return {level, seed, [corners = stroke.corners](GameSession& session) {
            return FromAClearEnd(session, session.HintPointsFor(corners));
          }};
}

}  // namespace

bool GenericVerdict::FallsTo(const std::string& family) const {
  return std::any_of(falls.begin(), falls.end(), [&](const GenericFall& f) { return f.family == family; });
}

int GenericVerdict::BestStars() const {
  int best = 0;
  for (const GenericFall& f : falls) best = std::max(best, f.stars);
  return best;
}

std::string GenericVerdict::Describe() const {
  if (falls.empty()) return "nothing";
  std::vector<std::string> parts;
  for (const GenericFall& f : falls)
    parts.push_back(fmt::format("{} ({} star{})", f.name, f.stars, f.stars == 1 ? "" : "s"));
  return fmt::format("{}", fmt::join(parts, ", "));
}

std::vector<GenericVerdict> JudgeGenericStrokes(const GameContent& content,
                                                const std::vector<LevelToPlay>& levels,
                                                const std::vector<LevelLayout>& layouts, uint32_t seed,
                                                int workers) {
  std::vector<Tried> tried;
  std::vector<PlayJob> first;
  // Layouts are looked up by the level's index, so there must be one for each level, in the same
  // order.
  for (size_t k = 0; k < levels.size(); ++k)
    for (GenericStroke& stroke : GenericStrokes(layouts[k])) {
      // The job has to be made before the next line moves the stroke out.
      first.push_back(Job(levels[k], seed, stroke));
      tried.push_back({k, std::move(stroke)});
    }
  const std::vector<PlayOutcome> once = PlayAll(content, first, workers);

  // Only what won on the first seed is played on the others, all of them at once.
  std::vector<size_t> winners;
  std::vector<PlayJob> again;
  for (size_t i = 0; i < tried.size(); ++i) {
    if (!once[i].won()) continue;
    winners.push_back(i);
    for (int s = 1; s < kGenericSeeds; ++s)
      again.push_back(Job(levels[tried[i].level], seed + static_cast<uint32_t>(s), tried[i].stroke));
  }
  const std::vector<PlayOutcome> more = PlayAll(content, again, workers);

  std::vector<GenericVerdict> verdicts(levels.size());
  for (size_t w = 0; w < winners.size(); ++w) {
    const Tried& t = tried[winners[w]];
    int stars = once[winners[w]].stars;
    bool always = true;
    for (int s = 1; s < kGenericSeeds; ++s) {
      // Each winner owns kGenericSeeds - 1 outcomes in a row. With 3 seeds, winner 1 on the second
      // extra seed (s = 2) is at 1 * 2 + 1 = 3.
      const PlayOutcome& o = more[w * (kGenericSeeds - 1) + static_cast<size_t>(s - 1)];
      always = always && o.won();
      // A lost play's stars enter the minimum too, but that stroke is then dropped for not winning
      // on every seed.
      stars = std::min(stars, o.stars);
    }
    if (always) verdicts[t.level].falls.push_back({t.stroke.family, t.stroke.name, stars, t.stroke.Length()});
  }
  return verdicts;
}

// Both ends are included and must be valid indexes into the verdicts. A level counts once for each
// family that wins it but once in `any`, so the family counts can add up to more than `any`.
FamilyShares SharesOf(const std::vector<GenericVerdict>& verdicts, int first, int last) {
  FamilyShares shares{first, last, std::vector<int>(GenericFamilies().size(), 0), 0};
  for (int i = first; i <= last; ++i) {
    const GenericVerdict& v = verdicts[static_cast<size_t>(i)];
    for (size_t f = 0; f < GenericFamilies().size(); ++f)
      shares.byFamily[f] += v.FallsTo(GenericFamilies()[f]) ? 1 : 0;
    shares.any += v.falls.empty() ? 0 : 1;
  }
  return shares;
}

std::vector<std::string> ShareFaults(const FamilyShares& list) {
  std::vector<std::string> faults;
  const double levels = list.levels();
  // Only a count above the limit is a fault: of 10 levels a family may take 1.5, so 1 passes and 2
  // does not.
  for (size_t f = 0; f < list.byFamily.size(); ++f)
    if (list.byFamily[f] > kMostOfOneFamily * levels)
      faults.push_back(fmt::format("{} levels of {} fall to a {} (at most {:.0f}%)", list.byFamily[f],
                                   list.levels(), GenericFamilies()[f], kMostOfOneFamily * 100));
  if (list.any > kMostOfAllFamilies * levels)
    faults.push_back(fmt::format("{} levels of {} fall to a generic stroke (at most {:.0f}%)", list.any,
                                 list.levels(), kMostOfAllFamilies * 100));
  return faults;
}

}  // namespace inkwall
