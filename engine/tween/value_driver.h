// Drives a float, Vec2 or Color property through a getter and a setter, interpolating from
// the value read at the start to a fixed end.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/vec.h"
#include "engine/tween/tween_driver.h"

namespace engine {

template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Begin() override { start_ = get_(); }
  void Apply(float eased) override {
    // The ends are set as given, not as start + (end - start), which may round off.
    if (eased == 0)
      set_(start_);
    else if (eased == 1)
      set_(end_);
    else
      set_(Lerp(start_, end_, eased));
  }

 private:
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

}  // namespace engine
