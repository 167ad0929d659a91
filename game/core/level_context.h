// The level as its own objects (dogs, hives, hazards, props) reach it: the chain they join to
// hear that the stroke is complete, the explosion that loses the level, and destroy-all.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/callback_chain.h"

namespace inkwall {

// LevelController, in the level folder above the objects it wires, is the one kind of level;
// content refers to it wherever an object names its level.
class LevelContext : public engine::Component {
 public:
  // Run once the hives have started, in subscription order: the level's own objects
  // subscribe as they wake, the game manager after the level has woken, so last.
  CallbackChain OnDrawComplete;
  // Set by the first spider that strikes, so that only one carries its catch.
  bool IsSpiderHit = false;

  // Explodes `hitObj` and loses the level half a second later. Start it on the level
  // (its StartCoroutine), not on hitObj's components: it deactivates hitObj, which would
  // stop their routines.
  virtual engine::Routine IE_FadeFX(engine::Handle<engine::Object> hitObj) = 0;
  // Every dog explodes, every bee is removed, the hives stop, and a big explosion shows at
  // the world origin.
  virtual void DesTroyAll() = 0;
  // The objects of the level's dogs, in the level's order; gone ones left out.
  virtual std::vector<engine::Object*> dogs() const = 0;
};

// Subscribes `component`'s `method` on the level's stroke-complete chain; it runs as long as
// the component lives. Without a level nothing is subscribed.
template <class C>
void CallOnDrawComplete(const engine::Handle<LevelContext>& level, C& component, void (C::*method)()) {
  if (!level) return;
  level->OnDrawComplete += [self = component.template HandleOf<C>(), method] {
    if (self) (self.get()->*method)();
  };
}

}  // namespace inkwall
