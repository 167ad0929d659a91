// A list of parameterless callbacks run in the order they were added: how level objects
// ask to be told that the player's stroke is complete.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace inkwall {

class CallbackChain {
 public:
  using Callback = std::function<void()>;

  // An empty callback is not added.
  CallbackChain& operator+=(Callback callback) {
    if (callback) callbacks_.push_back(std::move(callback));
    return *this;
  }
  bool empty() const { return callbacks_.empty(); }
  int count() const { return static_cast<int>(callbacks_.size()); }

  // Runs the callbacks held when the call begins; one added meanwhile runs next time.
  void Invoke() const {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback();
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace inkwall
