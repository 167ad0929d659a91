// The SDL drawing calls of one frame, kept while a recording is open, so that a benchmark
// can make the very same calls again straight through SDL, without the code that chose them.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class RecordedSdlCalls {
 public:
  // Calls are kept from construction until Stop(); one recording is open at a time.
  RecordedSdlCalls();
  ~RecordedSdlCalls();
  RecordedSdlCalls(const RecordedSdlCalls&) = delete;
  RecordedSdlCalls& operator=(const RecordedSdlCalls&) = delete;

  void Stop();
  // Makes every kept call again, in order, on the renderers and textures it named.
  void Replay() const;
  size_t size() const { return calls_.size(); }

  // For the interposed SDL functions: keeps `call` when a recording is open.
  template <typename Call>
  static void Keep(Call&& call) {
    if (recording_) recording_->calls_.emplace_back(std::forward<Call>(call));
  }
  static bool recording() { return recording_ != nullptr; }

 private:
  static inline RecordedSdlCalls* recording_ = nullptr;
  std::vector<std::function<void()>> calls_;
};
