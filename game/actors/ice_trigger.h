// An ice block that shatters at its first touch by anything but the drawing pointer: it
// cracks and chimes at once, and half a second later bursts and lets everything through.
#pragma once

#include <string>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace inkwall {

class IceTrigger : public engine::Component {
 public:
  static constexpr float kBreakSeconds = 0.5f;

  // The cracked look, and the shatter effect.
  std::string hitSpr;
  engine::TemplateRef fx;
  // Already breaking: later touches change nothing.
  bool mIsTrigger = false;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine IE_Break();
};

}  // namespace inkwall
