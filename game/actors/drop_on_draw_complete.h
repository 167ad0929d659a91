// Level objects that hang still while the player draws (spikes, boxes) drop once the stroke
// is complete: their own body turns dynamic then.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"
#include "game/core/level_context.h"

namespace inkwall {

// Subscribes, on `level`'s stroke-complete chain, the release of `component`'s own body.
inline void DropOnDrawComplete(engine::Component& component, const engine::Handle<LevelContext>& level) {
  if (!level) return;
  level->OnDrawComplete += [owner = component.handle()] {
    if (!owner) return;
    if (auto* body = owner->GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  };
}

}  // namespace inkwall
