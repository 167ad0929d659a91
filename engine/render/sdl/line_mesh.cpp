/*
 * Builds a line's triangles in two passes over per-point half widths and colours: first the quads
 * between neighbours, then the discs that cover joins and ends. The helpers append to the mesh's
 * one vertex list and one index list, so each notes the vertex count before it pushes and offsets
 * its indices by it.
 */
#include "engine/render/sdl/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sdl/sdl_color.h"

namespace engine {
namespace {

SDL_Vertex Vertex(Vec2 p, SDL_Color color) { return {{p.x, p.y}, color, {0, 0}}; }

// A fan around `centre`: enough segments that the rim looks round at that radius.
void AddDisc(LineMesh& mesh, Vec2 centre, float radius, SDL_Color color) {
  // One segment per pixel of radius, held to 8..32: radius 3 gets 8 segments, radius 20 gets 20.
  const int segments = std::clamp(static_cast<int>(radius), 8, 32);
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(Vertex(centre, color));
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    mesh.vertices.push_back(Vertex(centre + radius * Vec2{std::cos(angle), std::sin(angle)}, color));
    // The remainder closes the fan: with 8 segments the last triangle joins rim vertex 8 back to
    // rim vertex 1.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % segments});
  }
}

SDL_Color Halfway(SDL_Color a, SDL_Color b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {mid(a.r, b.r), mid(a.g, b.g), mid(a.b, b.b), mid(a.a, b.a)};
}

void AddSegment(LineMesh& mesh, LineMesh::Quads quads, Vec2 a, float halfA, SDL_Color colorA, Vec2 b,
                float halfB, SDL_Color colorB) {
  const Vec2 along = b - a;
  const float length = glm::length(along);
  // Coincident points have no direction to take a normal from, and the division below would be by
  // zero.
  if (length <= 0) return;
  const Vec2 normal = Vec2{-along.y, along.x} / length;
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(Vertex(a + normal * halfA, colorA));
  mesh.vertices.push_back(Vertex(a - normal * halfA, colorA));
  mesh.vertices.push_back(Vertex(b + normal * halfB, colorB));
  mesh.vertices.push_back(Vertex(b - normal * halfB, colorB));
  if (quads == LineMesh::Quads::TwoTriangles) {
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    return;
  }
  const int centre = first + 4;
  mesh.vertices.push_back(Vertex((a + b) / 2.0f, Halfway(colorA, colorB)));
  // The corners were pushed as a+, a-, b+, b-, so going round the quad takes them in the order 0,
  // 1, 3, 2.
  mesh.indices.insert(mesh.indices.end(), {centre, first, first + 1, centre, first + 1, first + 3, centre,
                                           first + 3, first + 2, centre, first + 2, first});
}

}  // namespace

void LineMesh::Build(std::span<const Vec2> points, float startWidth, float endWidth, const Color& startColor,
                     const Color& endColor, Quads quads) {
  vertices.clear();
  indices.clear();
  const size_t count = points.size();
  halfWidths_.resize(count);
  colors_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    // For 3 points from width 4 to 0 the half widths are 2, 1 and 0, and the last point gets no
    // disc.
    halfWidths_[i] = std::max(0.0f, startWidth + (endWidth - startWidth) * t) / 2;
    colors_[i] = ToSdlColor(Color::Lerp(startColor, endColor, t));
  }
  // Written as i + 1 < count because the unsigned count - 1 would wrap around when there are no
  // points.
  for (size_t i = 0; i + 1 < count; ++i)
    AddSegment(*this, quads, points[i], halfWidths_[i], colors_[i], points[i + 1], halfWidths_[i + 1],
               colors_[i + 1]);
  for (size_t i = 0; i < count; ++i)
    if (halfWidths_[i] > 0) AddDisc(*this, points[i], halfWidths_[i], colors_[i]);
}

}  // namespace engine
