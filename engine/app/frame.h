// The engine's frame, written once: the order in which a scene, its physics and its tweens
// run each frame. The main loop reads input before it and draws after it.
#pragma once

namespace engine {

class Scene;

// Runs one frame of a scene whose clock has begun the frame and whose input is read:
//   fixed steps  each: every component's FixedUpdate, then one physics step and its contacts
//   start        Start of the components enabled since the last frame
//   update       every component's Update
//   routines     the routines whose wait is over
//   tweens       every tween, by the frame's scaled time
//   late update  every component's LateUpdate
//   destroy      what was destroyed during the frame leaves the scene
//   between      what was put off until between frames (Scene::BetweenFrames) runs
// The physics world and the tween system are the scene's own, when it has them.
void Tick(Scene& scene);

// Begins a frame of `realSeconds` on the scene's clock, then ticks it: for tests and tools
// that read no input.
void RunFrame(Scene& scene, float realSeconds);

}  // namespace engine
