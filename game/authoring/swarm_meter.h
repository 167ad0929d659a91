// Watches the bees of the level in play, frame by frame, for whoever tunes the swarm: how
// fast they fly while attacking, how soon they first touch the drawn line, and how long
// they keep still.
#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace inkwall {

class BeeWatch;

struct SwarmFigures {
  int bees = 0;
  // Mean speed over every frame a bee spent attacking, from how far it moved in the frame.
  double meanAttackSpeed = 0;
  // From the first bee's release to the first touch of the line by any bee; negative: none.
  double firstContact = -1;
  // Each bee's time from its release to its first touch, the median of those that touched.
  double medianContact = -1;
  int touched = 0;
  // Touches of the line, each bee's first and every later one, per attacking bee-second.
  double touchesPerBeeSecond = 0;
  // The share of attacking bee-seconds spent in runs of more than kStillRun below kStillSpeed,
  // and the longest such run.
  double stillShare = 0;
  double longestStill = 0;
  double attackingBeeSeconds = 0;
};

class SwarmMeter {
 public:
  // Slower than this a bee counts as still, its speed taken over the last kSpeedWindow (frames
  // and physics steps do not line up, so one frame may move a bee not at all); a still run
  // counts once it is longer than kStillRun.
  static constexpr double kStillSpeed = 0.25;
  static constexpr double kSpeedWindow = 0.1;
  static constexpr double kStillRun = 0.5;

  // Takes in the bees the level's game manager has, after each frame of `dt` seconds.
  void Sample(double dt);
  SwarmFigures Figures() const;

 private:
  std::vector<engine::Handle<BeeWatch>> watched_;
  double firstRelease_ = -1;
  double attackSeconds_ = 0, attackDistance_ = 0;
};

}  // namespace inkwall
