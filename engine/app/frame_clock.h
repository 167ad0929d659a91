// Turns a window's real frame times into the game's: a frame paced to the display lasts a
// whole number of its periods give or take the scheduler's jitter, and counts as exactly
// that, so that a window plays the very frames a headless run at the display's rate plays.
#pragma once

namespace engine {

class FrameClock {
 public:
  // How far from a whole number of periods (in periods) a frame may be and count as them.
  static constexpr double kSlack = 0.25;

  // `hz` at or below 0 means unknown, taken as 60.
  explicit FrameClock(int hz);

  // The game seconds of a frame that took `realSeconds`: the whole periods it is near, the
  // difference carried until it makes a period, which a frame then gains or loses, so the
  // game keeps to real time; a frame far off the display's beat counts its real time, and
  // nothing is carried past it.
  float Count(float realSeconds);

 private:
  float period_;
  double carried_ = 0;
};

}  // namespace engine
