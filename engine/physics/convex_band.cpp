#include "engine/physics/convex_band.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// How far a piece's side may leave the drawn side when a side point is dropped to keep the
// piece convex and within eight vertices. Box2D's polygon skin (twice the slop) is larger.
constexpr float kSideTolerance = 0.5f * kWeldDistance;
// A piece's length in sections is bounded so that growing one costs a bounded amount of work.
constexpr size_t kMaxSections = 32;

void AddTriangle(std::vector<ConvexPiece>& pieces, Vec2 a, Vec2 b, Vec2 c) {
  ConvexPiece triangle = WeldPoints(std::vector<Vec2>{a, b, c});
  if (triangle.size() >= 3 && OrientCounterClockwise(triangle)) pieces.push_back(std::move(triangle));
}

// Where segment a-b properly crosses segment c-d, if it does.
bool Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& at) {
  const float c1 = Cross(b - a, c - a), d1 = Cross(b - a, d - a);
  const float a2 = Cross(d - c, a - c), b2 = Cross(d - c, b - c);
  if (!((c1 > 0 && d1 < 0) || (c1 < 0 && d1 > 0)) || !((a2 > 0 && b2 < 0) || (a2 < 0 && b2 > 0)))
    return false;
  at = c + (d - c) * (c1 / (c1 - d1));
  return true;
}

// The first index below `count` where the two differ, or `count`. Compares memory in blocks:
// a growing band compares a long unchanged start on every refresh.
size_t FirstDifference(std::span<const Vec2> a, const std::vector<Vec2>& b, size_t from, size_t count) {
  constexpr size_t kBlock = 64;
  size_t i = from;
  while (i + kBlock <= count && std::memcmp(&a[i], &b[i], kBlock * sizeof(Vec2)) == 0) i += kBlock;
  while (i < count && std::memcmp(&a[i], &b[i], sizeof(Vec2)) == 0) ++i;
  return i;
}

}  // namespace

size_t ConvexBand::Assign(std::span<const Vec2> left, std::span<const Vec2> right, size_t unchanged) {
  const size_t n = std::min(left.size(), right.size());
  const size_t common = std::min(n, left_.size());
  const size_t from = std::min(unchanged, common);
  size_t same = FirstDifference(left, left_, from, common);
  same = FirstDifference(right, right_, from, same);
  if (same == n && n == left_.size()) return pieces_.size();

  // Pieces read their pairs in order, so those to redo are a tail.
  while (!reach_.empty() && (reach_.back().lastRead >= same || reach_.back().open)) {
    reach_.pop_back();
    pieces_.pop_back();
  }
  const size_t kept = pieces_.size();
  left_.resize(n);
  right_.resize(n);
  std::copy(left.begin() + same, left.begin() + n, left_.begin() + same);
  std::copy(right.begin() + same, right.begin() + n, right_.begin() + same);
  SplitFrom(reach_.empty() ? 0 : reach_.back().next);
  return kept;
}

void ConvexBand::SplitFrom(size_t a) {
  const size_t n = left_.size();
  while (a + 1 < n) {
    Chain right{a, a + 1}, left{a, a + 1};
    ConvexPiece piece;
    if (!MakePiece(right, left, piece)) {
      AddFoldPieces(a);
      ++a;
      continue;
    }
    // Grow the piece one section at a time while it stays convex and small enough.
    size_t b = a + 1;
    Reach reach{b, b, false};
    for (;;) {
      if (b + 1 >= n) {
        reach = {b, b, true};
        break;
      }
      if (b + 1 - a > kMaxSections) {
        reach = {b, b, false};
        break;
      }
      Chain grownRight = right, grownLeft = left;
      Extend(right_, grownRight, b + 1);
      Extend(left_, grownLeft, b + 1);
      ConvexPiece grown;
      if (!MakePiece(grownRight, grownLeft, grown)) {
        reach = {b + 1, b, false};
        break;
      }
      right = std::move(grownRight);
      left = std::move(grownLeft);
      piece = std::move(grown);
      ++b;
    }
    pieces_.push_back(std::move(piece));
    reach_.push_back(reach);
    a = b;
  }
}

void ConvexBand::Extend(const std::vector<Vec2>& side, Chain& chain, size_t pair) const {
  // The current end may go when every side point since the last kept one stays near the
  // straight line to the new end.
  if (chain.size() >= 2) {
    const size_t anchor = chain[chain.size() - 2];
    bool straight = true;
    for (size_t i = anchor + 1; i < pair && straight; ++i)
      straight = SegmentDistance(side[i], side[anchor], side[pair]) <= kSideTolerance;
    if (straight) {
      chain.back() = pair;
      return;
    }
  }
  chain.push_back(pair);
}

bool ConvexBand::MakePiece(const Chain& right, const Chain& left, ConvexPiece& piece) const {
  if (right.size() + left.size() > kMaxPieceVertices + 2) return false;
  std::vector<Vec2> outline;
  outline.reserve(right.size() + left.size());
  for (size_t i : right) outline.push_back(right_[i]);
  for (auto it = left.rbegin(); it != left.rend(); ++it) outline.push_back(left_[*it]);
  outline = WeldPoints(outline);
  if (outline.size() < 3 || outline.size() > kMaxPieceVertices) return false;
  if (!OrientCounterClockwise(outline) || !IsConvex(outline)) return false;
  piece = std::move(outline);
  return true;
}

void ConvexBand::AddFoldPieces(size_t a) {
  // A section that is not convex: one side turned back, so the quad either crosses itself
  // (a bow tie: two triangles meeting where it crosses) or has one reflex corner (two
  // triangles along the diagonal from that corner).
  const std::vector<Vec2> quad =
      WeldPoints(std::vector<Vec2>{right_[a], right_[a + 1], left_[a + 1], left_[a]});
  const size_t before = pieces_.size();
  if (quad.size() == 3) {
    AddTriangle(pieces_, quad[0], quad[1], quad[2]);
  } else if (quad.size() == 4) {
    Vec2 at;
    if (Crossing(quad[0], quad[1], quad[2], quad[3], at)) {
      AddTriangle(pieces_, at, quad[1], quad[2]);
      AddTriangle(pieces_, at, quad[3], quad[0]);
    } else if (Crossing(quad[1], quad[2], quad[3], quad[0], at)) {
      AddTriangle(pieces_, quad[0], quad[1], at);
      AddTriangle(pieces_, at, quad[2], quad[3]);
    } else {
      const float turn = SignedArea(quad) < 0 ? -1.0f : 1.0f;
      size_t reflex = 0;
      for (size_t i = 0; i < 4; ++i)
        if (turn * Cross(quad[i] - quad[(i + 3) % 4], quad[(i + 1) % 4] - quad[i]) < 0) reflex = i;
      const Vec2 r = quad[reflex], r1 = quad[(reflex + 1) % 4], r2 = quad[(reflex + 2) % 4],
                 r3 = quad[(reflex + 3) % 4];
      AddTriangle(pieces_, r, r1, r2);
      AddTriangle(pieces_, r2, r3, r);
    }
  }
  for (size_t i = before; i < pieces_.size(); ++i) reach_.push_back({a + 1, a + 1, false});
}

}  // namespace engine
