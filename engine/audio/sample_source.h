// Samples made when first needed rather than when a clip is loaded: a synthesised sound is
// made (or read from the cache) once, by whichever thread asks first, while others that ask
// meanwhile wait for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class SampleSource {
 public:
  using Maker = std::function<std::vector<int16_t>()>;

  explicit SampleSource(Maker make) : make_(std::move(make)) {}
  SampleSource(const SampleSource&) = delete;
  SampleSource& operator=(const SampleSource&) = delete;

  const std::vector<int16_t>& Get() {
    std::call_once(once_, [this] {
      samples_ = make_();
      make_ = nullptr;
      made_ = true;
    });
    return samples_;
  }
  // Whether the samples have been made; nothing is made by asking.
  bool made() const { return made_; }

 private:
  std::once_flag once_;
  Maker make_;
  std::vector<int16_t> samples_;
  std::atomic<bool> made_ = false;
};

}  // namespace engine
