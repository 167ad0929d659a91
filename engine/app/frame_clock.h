// Turns a window's real frame times into whole frames of the game: a frame paced to the
// display lasts about a whole number of its periods, and the game runs that many frames of
// one period each before it draws, so that a window plays the very frames a headless run at
// the display's rate plays, however late the scheduler wakes it.
#pragma once

namespace engine {

class FrameClock {
 public:
  // A late frame catches up at most this many game frames; the rest of the time it took is
  // no time of play (the process was stopped, the machine busy), as a stall is.
  static constexpr int kMostFrames = 4;

  // `hz` at or below 0 means unknown, taken as 60.
  explicit FrameClock(int hz);

  // The game seconds of each frame, in a headless run's own arithmetic: 1 / rate.
  float period() const { return period_; }
  // How many game frames a frame that took `realSeconds` runs: the whole periods nearest to
  // it and to what earlier frames left over, at most kMostFrames (none for a frame far too
  // early); what is left over, within half a period either way, is carried to the next
  // frame, so the game keeps to real time.
  int Frames(float realSeconds);

 private:
  float period_;
  double carried_ = 0;
};

}  // namespace engine
