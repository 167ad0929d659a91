/*
 * Keeps suspended coroutines in one list and resumes those whose wait is over. Start and ResumeDue
 * both go through Step, which runs a routine to its next wait and then either records when it is
 * due or retires it. A routine may start or stop others while it runs, so entries stay in the list
 * during a pass, and Compact removes the finished ones once passDepth_ is back at 0.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (!e->finished) e->handle.destroy();
}

RoutineId RoutineScheduler::Start(const Component* owner, Routine routine) {
  auto handle = routine.Release();
  if (!handle) return 0;
  entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, owner, handle}));
  // Entries sit behind pointers, so this reference holds even if the routine starts others and the
  // vector grows.
  Entry& entry = *entries_.back();
  ++passDepth_;
  Step(entry);
  --passDepth_;
  const RoutineId id = entry.finished ? 0 : entry.id;
  Compact();
  return id;
}

void RoutineScheduler::Step(Entry& entry) {
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  auto& promise = entry.handle.promise();
  // An exception also leaves the coroutine at its final suspend, so done() below retires the entry
  // once the error is logged.
  if (promise.exception) {
    try {
      std::rethrow_exception(promise.exception);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
      Log::Error("routine stopped by an exception");
    }
  }
  if (entry.finished || entry.handle.done()) {
    Retire(entry);
    return;
  }
  entry.nextFrame = promise.wait == Routine::WaitKind::NextFrame;
  // Wait(0.5) at time 2.0 is due from 2.5 on; ResumeDue ignores this value for NextFrame.
  entry.resumeAt = time_.time + promise.seconds;
  entry.suspendedFrame = time_.frameCount;
}

void RoutineScheduler::Retire(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.finished = true;
}

template <class Matches>
void RoutineScheduler::StopWhere(Matches matches) {
  for (auto& e : entries_) {
    if (e->finished || !matches(*e)) continue;
    // A routine that stops itself is destroyed once it has suspended.
    if (e->running)
      e->finished = true;
    else
      Retire(*e);
  }
  Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
  StopWhere([id](const Entry& e) { return e.id == id; });
}

void RoutineScheduler::StopAll(const Component* owner) {
  StopWhere([owner](const Entry& e) { return e.owner == owner; });
}

int RoutineScheduler::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::ResumeDue() {
  ++passDepth_;
  // Routines started during this pass wait for the next frame.
  const size_t due = entries_.size();
  for (size_t i = 0; i < due; ++i) {
    Entry& e = *entries_[i];
    // A routine that already ran this frame is passed over, so even Wait(0) lasts until the next
    // one.
    if (e.finished || e.suspendedFrame >= time_.frameCount) continue;
    if (!e.nextFrame && time_.time + Time::kTolerance < e.resumeAt) continue;
    Step(e);
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (passDepth_ > 0) return;
  std::erase_if(entries_, [](const auto& e) {
    if (e->finished && e->handle) e->handle.destroy();
    return e->finished;
  });
}

}  // namespace engine
