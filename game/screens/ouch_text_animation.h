// The lose card's "ouch" label: each time the card shows, it drops in from above, bounces
// twice and blinks, then rests visible.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace inkwall {

class OuchTextAnimation : public engine::Component {
 public:
  // The label object; it carries an image and a RectTransform.
  engine::Handle<engine::Object> ouchObj;

  void OnEnable() override;

 private:
  engine::Routine Drop();
};

}  // namespace inkwall
