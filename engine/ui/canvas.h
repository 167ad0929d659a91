// The root of a UI tree: it fills the screen and scales its content from the reference
// portrait resolution to the real screen. Canvases draw (and take the pointer) in
// sortingOrder, then in scene order; a canvas inside another is laid over it the same way.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  // 0 scales with the screen's width, 1 with its height; in between blends the two on a
  // log scale, so a screen twice as tall and as wide as the reference gives 2 either way.
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  // While it shows, a modal canvas takes every press on the screen: only what it and the
  // canvases over it hold can be pressed or tapped, and the game reads no pointer (a
  // full-screen advert, a dialog that must be answered).
  bool modal = false;
  // A press that lands on what this canvas holds is the UI's alone: the game reads no
  // pointer until it is lifted (a banner over the game).
  bool capturesPointer = false;

  // Canvases that show keep themselves on the scene's roster of canvases, between their
  // OnEnable and their OnDisable, so that a question of every frame (is a modal canvas up?)
  // needs no walk of the scene.
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen's size in canvas units: the rectangle the canvas's children lay out in.
  Vec2 size() const;
};

}  // namespace engine
