// The convex pieces of a drawn band: the strip between two paired sides (left[i] faces
// right[i]) that a player's stroke becomes. It keeps its pieces, so that a band growing at its
// end recomputes only the pieces of its last sections.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/polygon_geometry.h"

namespace engine {

class ConvexBand {
 public:
  // Takes the band's sides (the shorter one sets the length) and recomputes the pieces that
  // read points that changed. Returns how many leading pieces stayed as they were.
  // A caller that knows its first `unchanged` pairs are as last time says so, and they are
  // not compared again.
  size_t Assign(std::span<const Vec2> left, std::span<const Vec2> right, size_t unchanged = 0);

  // Few pieces, each as long as staying convex with at most eight vertices allows; together
  // they cover every section quad (left[i], left[i+1], right[i+1], right[i]), also where a
  // sharp turn folds one side back across itself.
  const std::vector<ConvexPiece>& pieces() const { return pieces_; }

 private:
  // What a piece was decided from: the highest pair it read, the pair where the next piece
  // starts, and whether it stopped only because the band ended (so that more points may grow it).
  struct Reach {
    size_t lastRead;
    size_t next;
    bool open;
  };
  // The kept points of one side of a growing piece (indices into that side); the last one is
  // the piece's current end.
  using Chain = std::vector<size_t>;

  void SplitFrom(size_t pair);
  void Extend(const std::vector<Vec2>& side, Chain& chain, size_t pair) const;
  bool MakePiece(const Chain& right, const Chain& left, ConvexPiece& piece) const;
  void AddFoldPieces(size_t pair);

  std::vector<Vec2> left_, right_;
  std::vector<ConvexPiece> pieces_;
  std::vector<Reach> reach_;
};

}  // namespace engine
