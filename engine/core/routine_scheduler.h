// Runs the routines of one scene: starts them, resumes the due ones once a frame in start
// order, and stops them (alone or all of one owner), even from inside a running routine.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; returns 0 when it finished there.
  RoutineId Start(const Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  int count() const;

  void ResumeDue();

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;
    Routine::Handle handle;
    double resumeAt = 0;
    int64_t suspendedFrame = 0;
    bool nextFrame = false;
    bool running = false;
    bool finished = false;  // done or stopped; the frame is gone or goes after it returns
  };

  void Step(Entry& entry);
  void Retire(Entry& entry);
  template <class Matches>
  void StopWhere(Matches matches);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace engine
