// The triangles of a drawn line: a quad per segment between two points and a round disc
// at every point, which makes the joins and the two caps round. Width and colour run
// linearly by point index from the start values to the end values.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class LineMesh {
 public:
  // How a segment's quad is cut. SDL's software renderer fills two triangles that make an
  // axis-aligned rectangle as one blended rectangle, whatever the blend mode; a mesh drawn
  // unblended cuts each quad into four triangles about its centre, no two of which do.
  enum class Quads { TwoTriangles, FourTriangles };

  // Makes the mesh of a line in place of the previous one, in the room that one left, so
  // that a line redrawn every frame allocates nothing. Points in output pixels; widths in
  // output pixels. Fewer than one point makes nothing.
  void Build(std::span<const Vec2> points, float startWidth, float endWidth, const Color& startColor,
             const Color& endColor, Quads quads = Quads::TwoTriangles);

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // three a triangle, into vertices

 private:
  std::vector<float> halfWidths_;  // at each point
  std::vector<SDL_Color> colors_;
};

}  // namespace engine
