#include "game/authoring/level_similarity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace inkwall {
namespace {

// Level units (the view is 11.2 wide and 20 tall): objects this far apart have nothing in
// common; answers this far off each other neither (a player sees the same answer in two
// strokes a few tenths apart: the same ramp a little steeper).
constexpr float kFarApart = 1.5f;
constexpr float kAnswersApart = 2.5f;
// A long object (a ground, a ledge) looks the same slid along itself: this much of its
// length beyond a unit block does not count as distance.
constexpr float kBlock = 1;

struct Placement {
  bool mirrored = false;
  engine::Vec2 shift{0, 0};
};

engine::Vec2 Place(const PlacedObject& o, const Placement& p) {
  return engine::Vec2{p.mirrored ? -o.position.x : o.position.x, o.position.y} + p.shift;
}

float RotationApart(float a, float b) {
  float d = std::fmod(std::abs(a - b), 180.f);
  return std::min(d, 180.f - d);
}

// How far apart two objects of one kind are, in level units.
float Apart(const PlacedObject& a, const Placement& p, const PlacedObject& b) {
  const engine::Vec2 d = glm::abs(Place(a, p) - b.position);
  const float slideX = std::max(0.f, std::min(a.size.x, b.size.x) - kBlock) / 2;
  const float slideY = std::max(0.f, std::min(a.size.y, b.size.y) - kBlock) / 2;
  const engine::Vec2 gap{std::max(0.f, d.x - slideX), std::max(0.f, d.y - slideY)};
  const float rotation = p.mirrored ? -a.rotation : a.rotation;
  return glm::length(gap) + glm::length(glm::abs(a.size - b.size)) / 2 +
         RotationApart(rotation, b.rotation) / 90;
}

double Score(const LevelLayout& a, const LevelLayout& b, const Placement& p) {
  // Every pair of one kind that is close enough, the closest paired first.
  std::vector<std::tuple<float, size_t, size_t>> pairs;
  for (size_t i = 0; i < a.objects.size(); ++i)
    for (size_t j = 0; j < b.objects.size(); ++j) {
      if (a.objects[i].kind != b.objects[j].kind) continue;
      const float d = Apart(a.objects[i], p, b.objects[j]);
      if (d < kFarApart) pairs.emplace_back(d, i, j);
    }
  std::sort(pairs.begin(), pairs.end());
  std::vector<bool> usedA(a.objects.size()), usedB(b.objects.size());
  double sum = 0;
  for (const auto& [d, i, j] : pairs) {
    if (usedA[i] || usedB[j]) continue;
    usedA[i] = usedB[j] = true;
    sum += 1 - d / kFarApart;
  }
  return sum / static_cast<double>(std::max(a.objects.size(), b.objects.size()));
}

// The shifts worth trying: none, and each that puts a dog or a hive of a on one of the same
// kind in b; each plain and mirrored.
std::vector<Placement> Placements(const LevelLayout& a, const LevelLayout& b) {
  std::vector<Placement> placements;
  for (bool mirrored : {false, true}) {
    placements.push_back({mirrored, {0, 0}});
    const Placement plain{mirrored, {0, 0}};
    for (const PlacedObject& oa : a.objects) {
      if (oa.kind != "Dog" && oa.kind != "WalkingDog" && oa.kind != "Hive") continue;
      for (const PlacedObject& ob : b.objects)
        if (ob.kind == oa.kind) placements.push_back({mirrored, ob.position - Place(oa, plain)});
    }
  }
  return placements;
}

double OneWayPlacement(const LevelLayout& a, const LevelLayout& b) {
  double best = 0;
  for (const Placement& p : Placements(a, b)) best = std::max(best, Score(a, b, p));
  return best;
}

std::map<std::string, int> KindCounts(const LevelLayout& layout) {
  std::map<std::string, int> counts;
  for (const PlacedObject& o : layout.objects)
    if (o.kind != "Ground") ++counts[o.kind];
  return counts;
}

}  // namespace

ComparedLevel::ComparedLevel(LevelLayout l) : layout(std::move(l)), answer(ShapeOf(layout)) {}

double PlacementSimilarity(const LevelLayout& a, const LevelLayout& b) {
  if (a.objects.empty() || b.objects.empty()) return a.objects.empty() && b.objects.empty() ? 1 : 0;
  return std::max(OneWayPlacement(a, b), OneWayPlacement(b, a));
}

double AnswerSimilarity(const ComparedLevel& a, const ComparedLevel& b) {
  if (!a.answer || !b.answer) return 0;
  const float apart = std::min(PartApart(*a.answer, *b.answer, kAnswersApart),
                               PartApart(*b.answer, *a.answer, kAnswersApart));
  return std::max(0.0, 1 - static_cast<double>(apart) / kAnswersApart);
}

double KindsShared(const LevelLayout& a, const LevelLayout& b) {
  const std::map<std::string, int> ka = KindCounts(a), kb = KindCounts(b);
  int inA = 0, inB = 0, shared = 0;
  for (const auto& [kind, n] : ka) {
    inA += n;
    const auto other = kb.find(kind);
    if (other != kb.end()) shared += std::min(n, other->second);
  }
  for (const auto& [kind, n] : kb) inB += n;
  const int smaller = std::min(inA, inB);
  return smaller == 0 ? 1 : static_cast<double>(shared) / smaller;
}

double Similarity(const ComparedLevel& a, const ComparedLevel& b) {
  const double placement = PlacementSimilarity(a.layout, b.layout);
  const double answer = AnswerSimilarity(a, b);
  return std::max(placement, answer > placement ? answer * KindsShared(a.layout, b.layout) : 0);
}

Nearest NearestLevels(const std::vector<ComparedLevel>& levels) {
  Nearest nearest;
  nearest.ofLevel.resize(levels.size());
  for (size_t i = 0; i < levels.size(); ++i) nearest.ofLevel[i] = {static_cast<int>(i), -1, 0};
  for (size_t i = 0; i < levels.size(); ++i)
    for (size_t j = i + 1; j < levels.size(); ++j) {
      const double s = Similarity(levels[i], levels[j]);
      const auto keep = [&](SimilarPair& pair, size_t other) {
        if (pair.b < 0 || s > pair.similarity) pair = {pair.a, static_cast<int>(other), s};
      };
      keep(nearest.ofLevel[i], j);
      keep(nearest.ofLevel[j], i);
      if (nearest.closest.a < 0 || s > nearest.closest.similarity)
        nearest.closest = {static_cast<int>(i), static_cast<int>(j), s};
    }
  return nearest;
}

std::vector<int> SameAnswers(const std::vector<ComparedLevel>& levels, size_t i) {
  std::vector<int> same;
  if (!levels[i].answer) return same;
  for (size_t j = 0; j < levels.size(); ++j)
    if (levels[j].answer && ShapesApart(*levels[i].answer, *levels[j].answer, kSameShape) <= kSameShape)
      same.push_back(static_cast<int>(j));
  return same;
}

}  // namespace inkwall
