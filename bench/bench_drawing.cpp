// The stroke's collider refresh while the player draws: the cost of one accepted point at
// 100 and at 2,000 points must be about the same (Release build: ./dev.sh bench Refresh).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drawing/stroke_band.h"

namespace {

engine::Vec2 WavyPoint(int i) { return {i * 0.01f, std::sin(i * 0.05f) * 2}; }

// Draws `n` points, then measures adding one more point and refreshing the collider, as
// the drawing part does after every accepted point.
void BM_StrokeColliderRefresh(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Scene scene;
  engine::PhysicsWorld physics(scene);
  auto& stroke = scene.CreateObject("Drawing0");
  stroke.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& collider = stroke.AddComponent<engine::PolygonCollider2D>();
  inkwall::StrokeBand band;
  float angle = 0;
  std::vector<engine::Vec2> points;
  auto addPoint = [&] {
    points.push_back(WavyPoint(static_cast<int>(points.size())));
    band.RefreshWhileDrawing(points, 0.2f, 0.2f, angle);
    collider.SetBand(band.plusSide(), band.minusSide());
  };
  for (int i = 0; i < n; ++i) addPoint();
  for (auto _ : state) {
    addPoint();
    state.PauseTiming();
    points.pop_back();  // measure at the same length every time
    band.RefreshWhileDrawing(points, 0.2f, 0.2f, angle);
    collider.SetBand(band.plusSide(), band.minusSide());
    state.ResumeTiming();
  }
  scene.Clear();
}
BENCHMARK(BM_StrokeColliderRefresh)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
