// The entrances of the result screen's buttons: each time the button is shown it starts
// at scale 0, waits its turn, grows to full size in 0.2 s and sounds; some then keep
// moving to draw the eye.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace inkwall {

class ButtonEntranceAnimation : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.2f;

  void OnEnable() override;

 protected:
  // Seconds at scale 0 before growing.
  virtual float Delay() const = 0;
  // Runs once the button is full size and its sound has started.
  virtual engine::Routine AfterEntrance();

 private:
  engine::Routine Entrance();
};

// Grows 1.1 s after the screen shows, then breathes every 2 s.
class NextButtonAnimation : public ButtonEntranceAnimation {
 protected:
  float Delay() const override { return 1.1f; }
  engine::Routine AfterEntrance() override;
};

// Grows 1.1 s after the screen shows, then pulses to 1.1 and back without end. An earlier
// showing's pulse is stopped, so that a button shown again does not pulse twice over.
class SkipButtonOnResultAnimation : public ButtonEntranceAnimation {
 public:
  void OnEnable() override;

 protected:
  float Delay() const override { return 1.1f; }
  engine::Routine AfterEntrance() override;
};

// Grows at once.
class ReplayButtonAnimation : public ButtonEntranceAnimation {
 protected:
  float Delay() const override { return 0; }
};

// Grows half a second after the screen shows.
class SelectLevelButtonAnimation : public ButtonEntranceAnimation {
 protected:
  float Delay() const override { return 0.5f; }
};

}  // namespace inkwall
