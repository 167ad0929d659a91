/*
 * Sample puts a watch on each new bee and then adds every attacking bee's time, distance and still
 * runs to the totals; contacts reach the watch by themselves through the collision callback.
 * Figures only reads these, so it can be called in the middle of a play, and counts a still run
 * that has not ended yet. Times come from the engine's clock, while attack time is summed from the
 * dt passed in.
 */
#include "game/authoring/swarm_meter.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collision2d.h"
#include "game/actors/bee_movement.h"
#include "game/core/tag.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

// The runs of frames in which one bee kept below the still speed.
struct StillRuns {
  double current = 0, counted = 0, longest = 0;

  void Add(double dt, bool still) {
    if (still) {
      current += dt;
      return;
    }
    End();
  }
  // A run counts whole or not at all: after runs of 0.4 and 0.7 seconds, counted is 0.7, yet a
  // short run can still be the longest.
  void End() {
    if (current > SwarmMeter::kStillRun) counted += current;
    longest = std::max(longest, current);
    current = 0;
  }
  // With the run still going, as if it ended now.
  double Counted() const { return counted + (current > SwarmMeter::kStillRun ? current : 0); }
  double Longest() const { return std::max(longest, current); }
};

}  // namespace

// What the meter keeps of one bee, on the bee itself so that it hears the bee's contacts.
class BeeWatch : public engine::Component {
 public:
  engine::Handle<BeeMovement> movement;
  double released = 0;
  // Negative until the first touch, since 0 could be a real time.
  double firstTouch = -1;
  int touches = 0;
  engine::Vec2 last{0, 0};
  // Where the bee was over the last speed window, oldest first, with the time.
  std::deque<std::pair<double, engine::Vec2>> recent;
  StillRuns still;

  // The speed over the speed window up to now.
  double WindowSpeed(double now, engine::Vec2 at) {
    // Drops the oldest sample only while the next one still spans the window. With samples every
    // 0.04 seconds, the one at 0.16 drops 0 and keeps 0.04, so the speed is taken over 0.12
    // seconds. It is the straight distance between the ends, so a bee circling on the spot reads
    // as slow; a single sample gives 0.
    recent.emplace_back(now, at);
    while (recent.size() > 2 && now - recent[1].first >= SwarmMeter::kSpeedWindow) recent.pop_front();
    const double span = now - recent.front().first;
    return span > 0 ? glm::distance(at, recent.front().second) / span : 0;
  }

  void OnCollisionEnter2D(const engine::Collision2D& collision) override {
    const engine::Object* other = collision.gameObject();
    if (!other || !other->CompareTag(Tag::DRAWING_OBJECT)) return;
    ++touches;
    if (firstTouch < 0) firstTouch = time().time;
  }
};

void SwarmMeter::Sample(double dt) {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  for (const auto& [bee, movement] : game->beeSpawn) {
    // The watch on the bee marks it as already taken in, so calling this every frame adds each bee
    // once.
    if (!bee || !movement || bee->GetComponent<BeeWatch>()) continue;
    auto& watch = bee->AddComponent<BeeWatch>();
    watch.movement = movement;
    watch.released = watch.time().time;
    watch.last = bee->transform().position();
    if (firstRelease_ < 0) firstRelease_ = watch.released;
    watched_.push_back(watch.HandleOf<BeeWatch>());
  }
  for (auto& watch : watched_) {
    if (!watch || !watch->object().activeInHierarchy() || !watch->movement) continue;
    const engine::Vec2 now = watch->transform().position();
    const double moved = glm::distance(now, watch->last);
    // Updated before the attack test, so the first attacking frame adds only its own movement and
    // not the flight before it.
    watch->last = now;
    const double speed = watch->WindowSpeed(watch->time().time, now);
    const BeeMovement& movement = *watch->movement;
    if (!movement.mCompleteMoveCase || !movement.mIsCompleteMoveTween) continue;
    attackSeconds_ += dt;
    attackDistance_ += moved;
    // Frames outside the attack never get here, so they neither lengthen a still run nor end it.
    watch->still.Add(dt, speed < kStillSpeed);
  }
}

SwarmFigures SwarmMeter::Figures() const {
  SwarmFigures figures;
  std::vector<double> contacts;
  double still = 0, touches = 0;
  for (const auto& watch : watched_) {
    if (!watch) continue;
    ++figures.bees;
    still += watch->still.Counted();
    touches += watch->touches;
    figures.longestStill = std::max(figures.longestStill, watch->still.Longest());
    if (watch->firstTouch < 0) continue;
    contacts.push_back(watch->firstTouch - watch->released);
    // Measured from the swarm's first release, unlike the bee's own time above: with releases at 1
    // and 2 seconds, a touch by the second bee at 2.5 gives 0.5 for its contact and 1.5 here.
    const double sinceFirst = watch->firstTouch - firstRelease_;
    if (figures.firstContact < 0 || sinceFirst < figures.firstContact) figures.firstContact = sinceFirst;
  }
  figures.touched = static_cast<int>(contacts.size());
  if (!contacts.empty()) {
    std::sort(contacts.begin(), contacts.end());
    // With an even count this is the upper of the two middle values: of four contacts, the third.
    figures.medianContact = contacts[contacts.size() / 2];
  }
  figures.attackingBeeSeconds = attackSeconds_;
  if (attackSeconds_ > 0) {
    figures.meanAttackSpeed = attackDistance_ / attackSeconds_;
    // Both parts are summed over bees: three bees attacking 10 seconds each, with 6 still seconds
    // between them, give 0.2.
    figures.stillShare = still / attackSeconds_;
    figures.touchesPerBeeSecond = touches / attackSeconds_;
  }
  return figures;
}

}  // namespace inkwall
