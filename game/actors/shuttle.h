// Platforms that shuttle along one world axis once the stroke is complete: out to endValue
// and back to where they woke, linearly, each leg lasting `time`, again and again while
// `loop` is set. MoveX shuttles along x, MoveY along y.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace inkwall {

class LevelContext;

class Shuttle : public engine::Component {
 public:
  engine::Handle<LevelContext> lvController;
  // The world coordinate of the far end, and the seconds of one leg.
  float endValue = 0;
  float time = 1;
  bool loop = true;
  // The world coordinate where the level placed the object.
  float startPoint = 0;

  void Awake() override;
  void Start() override;

 protected:
  enum class Axis { X, Y };
  explicit Shuttle(Axis axis) : axis_(axis) {}
  // One trip out and back, then the next while `loop` is set.
  void Trip();

 private:
  float Coordinate() const;
  // A linear tween of this object's coordinate to `to` over `time`.
  engine::Tween Leg(float to);
  Axis axis_;
};

class MoveX : public Shuttle {
 public:
  MoveX() : Shuttle(Axis::X) {}
  void MoveXLoop() { Trip(); }
};

class MoveY : public Shuttle {
 public:
  MoveY() : Shuttle(Axis::Y) {}
  void MoveYLoop() { Trip(); }
};

}  // namespace inkwall
