// The convex splitters that turn outlines and drawn bands into pieces Box2D can take.
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/convex_band.h"
#include "engine/physics/polygon_split.h"
#include "tests/engine/physics/stroke_bands.h"

namespace engine {
namespace {

using testing::Band;
using testing::BandAround;

// The pieces of a band computed at once, which a band grown point by point must equal.
std::vector<ConvexPiece> SplitBand(std::span<const Vec2> left, std::span<const Vec2> right) {
  ConvexBand band;
  band.Assign(left, right);
  return band.pieces();
}

double Area(const std::vector<Vec2>& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice / 2;
}

// Counter-clockwise, every corner a left turn (or straight), and the turns add up to one
// full turn, which rules out stars.
::testing::AssertionResult IsConvexPiece(const std::vector<Vec2>& piece) {
  if (piece.size() < 3 || piece.size() > 8)
    return ::testing::AssertionFailure() << piece.size() << " vertices";
  double turning = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
    const Vec2 u = b - a, v = c - b;
    const double cross = double(u.x) * v.y - double(u.y) * v.x;
    if (cross < -1e-6 * glm::length(u) * glm::length(v))
      return ::testing::AssertionFailure() << "right turn at vertex " << (i + 1) % piece.size();
    turning += std::atan2(cross, double(u.x) * v.x + double(u.y) * v.y);
  }
  if (std::abs(turning - 2 * std::numbers::pi) > 1e-3)
    return ::testing::AssertionFailure() << "turns " << turning << " radians in all";
  return ::testing::AssertionSuccess();
}

// Box2D takes the piece as it is: its polygon is made of the piece's own points, never the
// 2 x 2 box it puts in place of a piece it cannot use.
::testing::AssertionResult Box2DTakesAsIs(const std::vector<Vec2>& piece) {
  b2PolygonShape shape;
  if (!MakeBox2DPolygon(piece, shape)) return ::testing::AssertionFailure() << "refused";
  for (int i = 0; i < shape.m_count; ++i) {
    const Vec2 v = FromB2(shape.m_vertices[i]);
    if (std::none_of(piece.begin(), piece.end(), [&](Vec2 p) { return glm::length(p - v) < 1e-6f; }))
      return ::testing::AssertionFailure() << "vertex (" << v.x << ", " << v.y << ") is not the piece's";
  }
  return ::testing::AssertionSuccess();
}

// Even-odd rule: for a self-crossing quad (a bow tie) that is its two triangles.
bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

using Polygons = std::vector<std::vector<Vec2>>;

Polygons Quads(const Band& band) {
  Polygons quads;
  for (size_t i = 0; i + 1 < band.left.size(); ++i)
    quads.push_back({band.left[i], band.left[i + 1], band.right[i + 1], band.right[i]});
  return quads;
}

// The cells of a grid that lie in any of the polygons.
class Raster {
 public:
  Raster(Vec2 lo, Vec2 hi, float cell)
      : lo_(lo),
        cell_(cell),
        width_(int((hi.x - lo.x) / cell) + 1),
        height_(int((hi.y - lo.y) / cell) + 1),
        cells_(size_t(width_) * height_, 0) {}

  void Fill(const Polygons& polygons) {
    for (const auto& poly : polygons) {
      Vec2 a{1e9f, 1e9f}, b{-1e9f, -1e9f};
      for (Vec2 p : poly) {
        a = glm::min(a, p);
        b = glm::max(b, p);
      }
      for (int y = std::max(0, Cell(a.y - lo_.y)); y <= std::min(height_ - 1, Cell(b.y - lo_.y)); ++y)
        for (int x = std::max(0, Cell(a.x - lo_.x)); x <= std::min(width_ - 1, Cell(b.x - lo_.x)); ++x)
          if (Inside(poly, lo_ + Vec2{(x + 0.5f) * cell_, (y + 0.5f) * cell_}))
            cells_[size_t(y) * width_ + x] = 1;
    }
  }
  // The area covered by exactly one of the two rasters.
  double Mismatch(const Raster& other) const {
    size_t count = 0;
    for (size_t i = 0; i < cells_.size(); ++i) count += cells_[i] != other.cells_[i];
    return double(count) * cell_ * cell_;
  }

 private:
  int Cell(float offset) const { return int(std::floor(offset / cell_)); }
  Vec2 lo_;
  float cell_;
  int width_, height_;
  std::vector<char> cells_;
};

// Area where the pieces and the band's quads differ, sampled on a fine grid.
constexpr float kCell = 0.002f;

double SidesLength(const Band& band) {
  double length = 0;
  for (size_t i = 0; i + 1 < band.left.size(); ++i)
    length += glm::length(band.left[i + 1] - band.left[i]) + glm::length(band.right[i + 1] - band.right[i]);
  return length;
}

double MismatchArea(const Band& band, const Polygons& pieces, float cell) {
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& side : {band.left, band.right})
    for (Vec2 p : side) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  Raster quads(lo, hi, cell), covered(lo, hi, cell);
  quads.Fill(Quads(band));
  covered.Fill(pieces);
  return quads.Mismatch(covered);
}

double Cross(Vec2 u, Vec2 v) { return double(u.x) * v.y - double(u.y) * v.x; }

// Where segment p-q properly crosses segment r-s, if it does.
bool Crosses(Vec2 p, Vec2 q, Vec2 r, Vec2 s, Vec2& at) {
  const double a = Cross(q - p, r - p), b = Cross(q - p, s - p);
  const double c = Cross(s - r, p - r), d = Cross(s - r, q - r);
  if (!(a * b < 0 && c * d < 0)) return false;
  at = r + (s - r) * float(a / (a - b));
  return true;
}

// The quads' areas added up, each with its own orientation; a bow tie counts as its two
// triangles. Quads that overlap in a fold count twice, as their pieces do.
double QuadArea(const Band& band) {
  double area = 0;
  for (const auto& q : Quads(band)) {
    Vec2 x;
    if (Crosses(q[0], q[1], q[2], q[3], x))
      area += std::abs(Area({x, q[1], q[2]})) + std::abs(Area({x, q[3], q[0]}));
    else if (Crosses(q[1], q[2], q[3], q[0], x))
      area += std::abs(Area({q[0], q[1], x})) + std::abs(Area({x, q[2], q[3]}));
    else
      area += std::abs(Area(q));
  }
  return area;
}

struct BandCase {
  std::string name;
  Band band;
  size_t maxPieces;
};

std::vector<BandCase> BandCases() {
  using namespace testing;
  return {
      {"straight", BandAround(Sample({{0, 0}, {2, 0}}, 0.02f), 0.1f), 4},
      {"hairpin", BandAround(Hairpin(), 0.15f), 60},
      {"zigzag", BandAround(ZigZag(), 0.08f), 80},
      {"wave", BandAround(Wave(400, 4.0f, 0.5f, 2.0f), 0.1f), 150},
  };
}

TEST(SplitBand, PiecesAreConvexWithinEightVerticesAndCoverTheBand) {
  for (const BandCase& c : BandCases()) {
    SCOPED_TRACE(c.name);
    const auto pieces = SplitBand(c.band.left, c.band.right);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces) << "no merging";
    double pieceArea = 0;
    for (const auto& piece : pieces) {
      EXPECT_TRUE(IsConvexPiece(piece));
      EXPECT_TRUE(Box2DTakesAsIs(piece));
      pieceArea += Area(piece);
    }
    const double bandArea = QuadArea(c.band);
    EXPECT_NEAR(pieceArea, bandArea, 0.02 * bandArea);
    // Pieces may leave the drawn sides by less than the weld distance; the grid's cells
    // along the edges count too.
    EXPECT_LT(MismatchArea(c.band, pieces, kCell), SidesLength(c.band) * (kWeldDistance + kCell / 2));
  }
}

TEST(SplitBand, NearlyCollinearSectionsGiveNoPiece) {
  // A band pinched to almost nothing in its middle and at both ends: Box2D would turn such
  // slivers into 2 x 2 boxes, so they must not become pieces at all.
  Band band;
  for (int i = 0; i <= 40; ++i) {
    const float x = 0.02f * i;
    const float half = (i < 3 || i > 37 || (i > 15 && i < 25)) ? 1e-5f : 0.1f;
    band.left.push_back({x, half});
    band.right.push_back({x, -half});
  }
  const auto pieces = SplitBand(band.left, band.right);
  ASSERT_FALSE(pieces.empty());
  for (const auto& piece : pieces) {
    EXPECT_TRUE(IsConvexPiece(piece));
    EXPECT_GE(Area(piece), kMinPieceArea);
    EXPECT_TRUE(Box2DTakesAsIs(piece));
  }
  EXPECT_NEAR(
      QuadArea(band),
      [&] {
        double sum = 0;
        for (const auto& piece : pieces) sum += Area(piece);
        return sum;
      }(),
      1e-3);
}

TEST(MakeBox2DPolygon, RefusesWhatBox2DWouldReplaceWithABox) {
  struct Case {
    std::string name;
    std::vector<Vec2> points;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"triangle with a doubled point", {{0, 0}, {1, 0}, {1.001f, 0}, {0, 1}}, true},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"nearly collinear", {{0, 0}, {1, 1e-6f}, {2, 0}}, false},
      {"points within the weld distance", {{0, 0}, {0.003f, 0}, {0.003f, 0.003f}, {0, 0.003f}}, false},
      {"two points", {{0, 0}, {1, 1}}, false},
      {"nine points",
       {{0, 0}, {1, 0}, {2, 0.2f}, {3, 0.6f}, {4, 1.2f}, {3, 2}, {2, 2.5f}, {1, 2.6f}, {0, 2.6f}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b2PolygonShape shape;
    EXPECT_EQ(MakeBox2DPolygon(c.points, shape), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(Box2DTakesAsIs(c.points));
    }
  }
}

TEST(ConvexBand, GrowingBandEqualsAFullSplitAndRecomputesOnlyItsTail) {
  // The band grows point by point with a tapered end, so its last pairs change each time.
  for (const auto& [name, line] :
       {std::pair{"wave", testing::Wave(300, 3.0f, 0.5f, 1.5f)}, std::pair{"hairpin", testing::Hairpin()}}) {
    SCOPED_TRACE(name);
    ConvexBand growing, hinted;
    std::vector<ConvexPiece> before;
    for (size_t n = 2; n <= line.size(); ++n) {
      const std::vector<Vec2> drawn(line.begin(), line.begin() + n);
      Band band = BandAround(drawn, 0.1f);
      for (size_t k = 1; k <= 4 && k <= n; ++k) {
        const size_t i = n - k;
        const Vec2 middle = (band.left[i] + band.right[i]) * 0.5f;
        band.left[i] = middle + (band.left[i] - middle) * (k / 5.0f);
        band.right[i] = middle + (band.right[i] - middle) * (k / 5.0f);
      }
      const size_t kept = growing.Assign(band.left, band.right);
      ASSERT_EQ(growing.pieces(), SplitBand(band.left, band.right)) << n << " points";
      // Told that all but the last five pairs are as before, it skips comparing them.
      hinted.Assign(band.left, band.right, n >= 5 ? n - 5 : 0);
      ASSERT_EQ(hinted.pieces(), growing.pieces()) << n << " points, with the hint";
      ASSERT_LE(kept, before.size());
      EXPECT_TRUE(std::equal(before.begin(), before.begin() + kept, growing.pieces().begin()));
      EXPECT_LE(growing.pieces().size() - kept, 12u) << "recomputed far more than the tail at " << n;
      before = growing.pieces();
    }
  }
}

TEST(ConvexBand, ShrinkingAndUnchangedBands) {
  const Band band = BandAround(testing::Wave(200, 2.0f, 0.3f, 1.0f), 0.1f);
  ConvexBand split;
  split.Assign(band.left, band.right);
  const size_t all = split.pieces().size();
  EXPECT_EQ(split.Assign(band.left, band.right), all) << "nothing changed, nothing recomputed";
  const std::vector<Vec2> left(band.left.begin(), band.left.begin() + 100),
      right(band.right.begin(), band.right.begin() + 100);
  split.Assign(left, right);
  EXPECT_EQ(split.pieces(), SplitBand(left, right));
  split.Assign(std::vector<Vec2>{}, std::vector<Vec2>{});
  EXPECT_TRUE(split.pieces().empty());
}

struct OutlineCase {
  std::string name;
  std::vector<Vec2> outline;
  size_t maxPieces;
};

std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> star;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = std::numbers::pi_v<float> * i / points;
    const float r = i % 2 ? inner : outer;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return star;
}

std::vector<Vec2> Circle(int points) {
  std::vector<Vec2> circle;
  for (int i = 0; i < points; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * i / points;
    circle.push_back({std::cos(a), std::sin(a)});
  }
  return circle;
}

TEST(SplitPolygon, ConcaveOutlinesBecomeFewConvexPiecesOfTheSameArea) {
  std::vector<Vec2> comb{{0, 0}, {5, 0}, {5, 2}};
  for (int tooth = 4; tooth >= 0; --tooth) {
    comb.push_back({tooth + 0.8f, 2});
    comb.push_back({tooth + 0.8f, 0.5f});
    comb.push_back({tooth + 0.2f, 0.5f});
    comb.push_back({float(tooth) + (tooth ? 0.2f : 0.0f), 2});
  }
  comb.pop_back();
  comb.push_back({0, 2});
  std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::vector<OutlineCase> cases = {
      {"convex square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"clockwise L", clockwiseL, 2},
      {"comb", comb, 12},
      {"star", Star(5, 1.0f, 0.4f), 6},
      {"circle of 20 points", Circle(20), 4},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pieces = SplitPolygon(c.outline);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    double sum = 0;
    for (const auto& piece : pieces) {
      EXPECT_TRUE(IsConvexPiece(piece));
      sum += Area(piece);
      // Inside the outline: each piece's centre lies in it.
      Vec2 centre{0, 0};
      for (Vec2 p : piece) centre += p / float(piece.size());
      EXPECT_TRUE(Inside(c.outline, centre));
    }
    // Same area and every piece inside: the pieces tile the outline without overlap.
    EXPECT_NEAR(sum, std::abs(Area(c.outline)), 1e-4);
  }
}

TEST(SplitPolygon, DegenerateAndCrossingOutlines) {
  EXPECT_TRUE(SplitPolygon(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {1, 0}}).empty());
  EXPECT_TRUE(SplitPolygon(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  // Figures of eight still end in convex pieces.
  for (const auto& outline :
       {std::vector<Vec2>{{0, 0}, {3, 3}, {3, 0}, {0, 1}},
        std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, -1}, {3, -1}, {3, 2}, {0, 2}}}) {
    const auto pieces = SplitPolygon(outline);
    EXPECT_FALSE(pieces.empty());
    for (const auto& piece : pieces) EXPECT_TRUE(IsConvexPiece(piece));
  }
}

}  // namespace
}  // namespace engine
