// A listener of the event bus: a function of the event's untyped parameter, with an
// identity, so that the callback that was registered is the one that can be removed.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>

namespace inkwall {

// Copies share one identity and compare equal; two callbacks made from the same lambda
// are different callbacks. Keep the callback you register if you mean to remove it.
// An event posted without a parameter arrives as an empty std::any.
class EventCallback {
 public:
  using Function = std::function<void(const std::any&)>;

  explicit EventCallback(Function function)
      : function_(function ? std::make_shared<const Function>(std::move(function))
                           : throw std::invalid_argument("EventCallback needs a function")) {}

  void operator()(const std::any& param) const { (*function_)(param); }

  friend bool operator==(const EventCallback&, const EventCallback&) = default;

 private:
  std::shared_ptr<const Function> function_;
};

}  // namespace inkwall
