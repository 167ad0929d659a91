// The stroke's collider refresh while the player draws, as the game's drawing does it (its
// band's new cross-sections, then the collider): the cost of one accepted point at 100 and
// at 2,000 points must be about the same (Release build: ./dev.sh bench Refresh).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/wavy_stroke.h"
#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drawing/stroke_band.h"

namespace {

// Draws `n` points, then times what the drawing part does after each accepted point: the
// band's new cross-sections and the collider refresh. Each timed refresh grows the stroke
// from n to n+1 points; the point is taken back (untimed) so that every one is measured at
// the same length, with physics frames between as in play.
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
  auto refresh = [&] {
    band.RefreshWhileDrawing(points, 0.2f, 0.2f, angle);
    collider.SetBand(band.plusSide(), band.minusSide(), band.unchanged());
  };
  for (int i = 0; i < n; ++i) {
    points.push_back(WavyStrokePoint(i));
    refresh();
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    points.push_back(WavyStrokePoint(n));
    refresh();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine::RunFrame(scene, scene.time.fixedDeltaTime);
    points.pop_back();
    refresh();
    engine::RunFrame(scene, scene.time.fixedDeltaTime);
  }
  scene.Clear();
}
BENCHMARK(BM_StrokeColliderRefresh)->Arg(100)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
