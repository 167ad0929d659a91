// Physics costs that the game's feel depends on (Release build: ./dev.sh bench Physics):
// a step of 60 bees on target joints swarming a finished 2,000-point wavy stroke, the same
// bees without the stroke, and the refresh of a growing stroke's collider at 100 and at
// 2,000 points, which must cost about the same. Each reports its median in microseconds.
#include <benchmark/benchmark.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/support/wavy_stroke.h"
#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/target_joint2d.h"
#include "tests/engine/physics/stroke_bands.h"

namespace engine {
namespace {

constexpr int kBees = 60;
constexpr float kStrokeHalfWidth = 0.1f;

// Moves its bee's target around an ellipse that crosses the stroke, so that the swarm keeps
// pressing into it.
class Orbit : public Component {
 public:
  Orbit(Vec2 centre, float phase) : centre_(centre), phase_(phase) {}
  void FixedUpdate() override {
    const float a = phase_ + 0.8f * static_cast<float>(time().fixedTime);
    GetComponent<TargetJoint2D>()->SetTarget(centre_ + Vec2{4.5f * std::cos(a), 1.2f * std::sin(a)});
  }

 private:
  Vec2 centre_;
  float phase_;
};

struct Swarm {
  Scene scene;
  PhysicsWorld physics{scene};
  PolygonCollider2D* stroke = nullptr;

  explicit Swarm(bool withStroke) {
    Object& ground = scene.CreateObject("ground");
    ground.transform().SetPosition({0, -5});
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    const Vec2 centre{0, -3.5f};
    if (withStroke) {
      Object& drawn = scene.CreateObject("stroke");
      drawn.transform().SetPosition({0, -2});
      drawn.AddComponent<Rigidbody2D>();
      stroke = &drawn.AddComponent<PolygonCollider2D>();
      const auto band = testing::BandAround(testing::Wave(2000), kStrokeHalfWidth);
      stroke->SetBand(band.left, band.right);
    }
    for (int i = 0; i < kBees; ++i) {
      const float phase = 2 * 3.14159265f * i / kBees;
      Object& bee = scene.CreateObject("bee");
      bee.transform().SetPosition(centre + Vec2{4.5f * std::cos(phase), 2.5f + 1.2f * std::sin(phase)});
      bee.AddComponent<Rigidbody2D>();
      bee.AddComponent<CircleCollider2D>().SetRadius(0.15f);
      bee.AddComponent<TargetJoint2D>();
      bee.AddComponent<Orbit>(centre, phase);
    }
    // Let the stroke land and the swarm reach it before anything is measured.
    for (int i = 0; i < 150; ++i) engine::RunFrame(scene, scene.time.fixedDeltaTime);
  }
  ~Swarm() { scene.Clear(); }
};

double MedianMicroseconds(std::vector<double>& samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

template <class F>
double Timed(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void Step(benchmark::State& state, bool withStroke) {
  Swarm swarm(withStroke);
  std::vector<double> samples;
  for (auto _ : state)
    samples.push_back(Timed([&] { engine::RunFrame(swarm.scene, swarm.scene.time.fixedDeltaTime); }));
  state.counters["median_us"] = MedianMicroseconds(samples);
  if (swarm.stroke) state.counters["pieces"] = static_cast<double>(swarm.stroke->pieces().size());
  int touching = 0;
  for (b2Contact* c = swarm.physics.box2d().GetContactList(); c; c = c->GetNext())
    touching += c->IsTouching();
  state.counters["touching"] = touching;
}

void BM_PhysicsStepBeesAroundStroke(benchmark::State& state) { Step(state, true); }
void BM_PhysicsStepBeesAlone(benchmark::State& state) { Step(state, false); }
BENCHMARK(BM_PhysicsStepBeesAroundStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepBeesAlone)->Unit(benchmark::kMicrosecond);

// A stroke being drawn: each frame refreshes the band one point longer or shorter, as the
// drawing code refreshes after every accepted point, then steps (Box2D finds the new
// fixtures' contacts in the step; only the refresh is timed). The bands are made
// beforehand, so this is the collider's own part, finding by itself what changed; the
// drawing benchmark times the game's band and its hint with it.
void BM_PhysicsGrowingStrokeRefresh(benchmark::State& state) {
  const size_t points = static_cast<size_t>(state.range(0));
  std::vector<Vec2> line;
  for (int i = 0; i <= 2001; ++i) line.push_back(WavyStrokePoint(i));
  const auto shorter = testing::BandAround({line.begin(), line.begin() + points}, kStrokeHalfWidth);
  const auto longer = testing::BandAround({line.begin(), line.begin() + points + 1}, kStrokeHalfWidth);
  Scene scene;
  PhysicsWorld physics(scene);
  Object& drawn = scene.CreateObject("stroke");
  drawn.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& collider = drawn.AddComponent<PolygonCollider2D>();
  collider.SetBand(shorter.left, shorter.right);
  std::vector<double> samples;
  bool grow = true;
  for (auto _ : state) {
    const auto& band = grow ? longer : shorter;
    samples.push_back(Timed([&] { collider.SetBand(band.left, band.right); }));
    engine::RunFrame(scene, scene.time.fixedDeltaTime);
    grow = !grow;
  }
  state.counters["median_us"] = MedianMicroseconds(samples);
  state.counters["pieces"] = static_cast<double>(collider.pieces().size());
  scene.Clear();
}
BENCHMARK(BM_PhysicsGrowingStrokeRefresh)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
