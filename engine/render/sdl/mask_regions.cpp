/*
 * Begins with the area as one piece and lets each hole split the pieces left by the holes before
 * it. The result is empty when the holes cover the area or the area has no size.
 */
#include "engine/render/sdl/mask_regions.h"

namespace engine {
namespace {

// Up to four bands of `piece` around `hole`: above, below, then left and right between them.
void CutOut(const SDL_Rect& piece, const SDL_Rect& hole, std::vector<SDL_Rect>& into) {
  SDL_Rect overlap;
  if (!SDL_IntersectRect(&piece, &hole, &overlap)) {
    into.push_back(piece);
    return;
  }
  const int pieceBottom = piece.y + piece.h, overlapBottom = overlap.y + overlap.h;
  // A 10 x 10 piece at 0,0 with a 2 x 2 hole at 4,4 gives {0,0,10,4}, {0,6,10,4}, {0,4,4,2} and
  // {6,4,4,2}. The side bands are only as tall as the overlap, so no pixel is covered twice.
  if (overlap.y > piece.y) into.push_back({piece.x, piece.y, piece.w, overlap.y - piece.y});
  if (overlapBottom < pieceBottom)
    into.push_back({piece.x, overlapBottom, piece.w, pieceBottom - overlapBottom});
  if (overlap.x > piece.x) into.push_back({piece.x, overlap.y, overlap.x - piece.x, overlap.h});
  const int pieceRight = piece.x + piece.w, overlapRight = overlap.x + overlap.w;
  if (overlapRight < pieceRight)
    into.push_back({overlapRight, overlap.y, pieceRight - overlapRight, overlap.h});
}

}  // namespace

std::vector<SDL_Rect> MaskRegions::Outside(const SDL_Rect& area, std::span<const SDL_Rect> holes) {
  std::vector<SDL_Rect> pieces;
  if (area.w > 0 && area.h > 0) pieces.push_back(area);
  for (const SDL_Rect& hole : holes) {
    if (hole.w <= 0 || hole.h <= 0) continue;
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& piece : pieces) CutOut(piece, hole, next);
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace engine
