// Makes a live copy of a template in a scene: the whole tree with its field values (the
// template's, then its instances' overrides) and references set, then wakes it, so every
// component of every active object has run Awake and OnEnable when the call returns.
#pragma once

#include "engine/content/template.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

// The root goes under `parent` (the scene's root when null) at the world `position`.
Object& Instantiate(Scene& scene, const Template& source, Vec2 position, Transform* parent = nullptr);
// The root keeps the template's own position, local to `parent`.
Object& Instantiate(Scene& scene, const Template& source, Transform* parent = nullptr);

// Builds the same tree with the same values and references but wakes none of it, so no
// component's code runs: for reading what a template makes (the sprites it shows and at
// what size) in a scene of its own that is never run.
Object& BuildDormant(Scene& scene, const Template& source, Transform* parent = nullptr);

}  // namespace engine
