#include "engine/physics/polygon_split.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace engine {
namespace {

// A corner this close to straight (as a distance) has no area to clip.
constexpr float kStraightCorner = 1e-6f;

struct Outline {
  std::vector<Vec2> points;
  std::vector<int> prev, next;

  // The corner's turn as a distance: positive convex, negative reflex.
  float Turn(int i) const {
    const Vec2 a = points[prev[i]], b = points[i], c = points[next[i]];
    const float base = glm::length(c - a);
    const float cross = Cross(b - a, c - b);
    return base > 0 ? cross / base : (cross == 0 ? 0.0f : cross);
  }
};

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Triangles of a counter-clockwise outline by ear clipping, as index triples.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points) {
  const int n = static_cast<int>(points.size());
  Outline outline{points, std::vector<int>(n), std::vector<int>(n)};
  for (int i = 0; i < n; ++i) {
    outline.prev[i] = (i + n - 1) % n;
    outline.next[i] = (i + 1) % n;
  }
  // Only a reflex (or straight) corner can lie inside an ear.
  std::vector<char> removed(n, 0);
  std::vector<int> reflex;
  for (int i = 0; i < n; ++i)
    if (outline.Turn(i) <= kStraightCorner) reflex.push_back(i);

  auto isEar = [&](int i) {
    const float turn = outline.Turn(i);
    if (turn < -kStraightCorner) return false;
    if (turn <= kStraightCorner) return true;  // straight or a spike: clipped without a triangle
    const int a = outline.prev[i], c = outline.next[i];
    for (int r : reflex) {
      if (removed[r] || r == a || r == i || r == c) continue;
      const Vec2 p = points[r];
      if (p == points[a] || p == points[i] || p == points[c]) continue;
      if (InTriangle(p, points[a], points[i], points[c])) return false;
    }
    return true;
  };

  std::vector<std::array<int, 3>> triangles;
  auto clip = [&](int i) {
    const int a = outline.prev[i], c = outline.next[i];
    if (outline.Turn(i) > kStraightCorner) triangles.push_back({a, i, c});
    outline.next[a] = c;
    outline.prev[c] = a;
    removed[i] = 1;
    std::erase_if(reflex, [&](int r) {
      return removed[r] || ((r == a || r == c) && outline.Turn(r) > kStraightCorner);
    });
  };

  int remaining = n, i = 0, misses = 0;
  while (remaining > 3) {
    if (isEar(i)) {
      const int back = outline.prev[i];
      clip(i);
      --remaining;
      misses = 0;
      i = back;
      continue;
    }
    i = outline.next[i];
    if (++misses <= remaining) continue;
    // A full turn without an ear: the outline crosses itself. Clip its most convex corner
    // so that the rest still gets pieces.
    int best = i;
    for (int j = outline.next[i]; j != i; j = outline.next[j])
      if (outline.Turn(j) > outline.Turn(best)) best = j;
    i = outline.prev[best];
    clip(best);
    --remaining;
    misses = 0;
  }
  if (outline.Turn(i) > kStraightCorner) triangles.push_back({outline.prev[i], i, outline.next[i]});
  return triangles;
}

int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Merges two counter-clockwise pieces that share the edge {u, v} when the result is convex
// (only the two corners at the shared edge can turn reflex) and small enough.
bool Merge(const std::vector<Vec2>& points, const std::vector<int>& p, const std::vector<int>& q, int u,
           int v, std::vector<int>& merged) {
  if (p.size() + q.size() - 2 > kMaxPieceVertices) return false;
  const size_t np = p.size(), nq = q.size();
  size_t i = 0, j = 0;
  while (i < np && !((p[i] == u && p[(i + 1) % np] == v) || (p[i] == v && p[(i + 1) % np] == u))) ++i;
  if (i == np) return false;
  const int a = p[i], b = p[(i + 1) % np];
  while (j < nq && !(q[j] == b && q[(j + 1) % nq] == a)) ++j;
  if (j == nq) return false;
  merged.clear();
  for (size_t k = 1; k <= np; ++k) merged.push_back(p[(i + k) % np]);  // b ... a
  for (size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);   // after a ... before b
  auto convexAt = [&](size_t at) {
    const size_t m = merged.size();
    const Vec2 before = points[merged[(at + m - 1) % m]], corner = points[merged[at]],
               after = points[merged[(at + 1) % m]];
    return Cross(corner - before, after - corner) >= -kStraightCorner * glm::length(after - before);
  };
  return convexAt(0) && convexAt(np - 1);
}

}  // namespace

std::vector<ConvexPiece> SplitPolygon(std::span<const Vec2> outline) {
  std::vector<Vec2> points = WeldPoints(outline);
  if (points.size() < 3) return {};
  if (!OrientCounterClockwise(points)) return {};
  if (points.size() <= kMaxPieceVertices && IsConvex(points)) return {points};

  const auto triangles = Triangulate(points);
  std::vector<std::vector<int>> pieces;
  for (const auto& t : triangles) pieces.push_back({t[0], t[1], t[2]});
  std::vector<int> parent(pieces.size());
  std::iota(parent.begin(), parent.end(), 0);

  // Each diagonal is an edge that two triangles share.
  struct Diagonal {
    int u, v, first, second;
  };
  std::vector<Diagonal> diagonals;
  std::unordered_map<uint64_t, int> firstOwner;
  for (int t = 0; t < static_cast<int>(triangles.size()); ++t)
    for (int e = 0; e < 3; ++e) {
      const int u = triangles[t][e], v = triangles[t][(e + 1) % 3];
      const uint64_t key =
          (static_cast<uint64_t>(std::min(u, v)) << 32) | static_cast<uint32_t>(std::max(u, v));
      auto [it, fresh] = firstOwner.try_emplace(key, t);
      if (!fresh) diagonals.push_back({u, v, it->second, t});
    }

  std::vector<int> merged;
  for (const Diagonal& d : diagonals) {
    const int p = Find(parent, d.first), q = Find(parent, d.second);
    if (p == q || !Merge(points, pieces[p], pieces[q], d.u, d.v, merged)) continue;
    pieces[p] = merged;
    pieces[q].clear();
    parent[q] = p;
  }

  std::vector<ConvexPiece> result;
  for (int t = 0; t < static_cast<int>(pieces.size()); ++t) {
    if (parent[t] != t) continue;
    ConvexPiece piece;
    for (int index : pieces[t]) piece.push_back(points[index]);
    piece = WeldPoints(piece);
    if (piece.size() >= 3 && SignedArea(piece) >= kMinPieceArea) result.push_back(std::move(piece));
  }
  return result;
}

}  // namespace engine
