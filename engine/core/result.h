// What an operation returns when failing is one of its ordinary outcomes (no display, no
// audio device, a path that names no object): the value, or the reason there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The reason a Result holds no value: `return Failure{"it is a directory"};`.
struct Failure {
  std::string reason;
};

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : reason_(std::move(failure.reason)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Empty while there is a value.
  const std::string& reason() const { return reason_; }

 private:
  std::optional<T> value_;
  std::string reason_;
};

}  // namespace engine
