/*
 * Walks scene objects, active or not, and gathers the sprites they can show with the size each is
 * drawn at in reference-screen pixels. AddScene and AddTree descend the hierarchy to AddObject,
 * which measures world sprites by their scale and UI images by their rectangle. Both end in Add,
 * which rounds the size and keeps each pair once in uses_. Natural sizes come from SpriteSizes, so
 * a size lookup has to be installed before the walk.
 */
#include "engine/render/sdl/sprite_survey.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/world_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sizes.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The most an animation state grows its sprite: its growth ramp's larger end, times the
// peak of its breathing.
float LargestGrowth(const AnimationState& state) {
  // Starting from 1 keeps a sprite that only shrinks at its full size. A ramp from 0.5 to 1.2 with
  // amplitude 0.1 gives 1.2 * 1.1 = 1.32.
  float growth = state.grow ? std::max({1.0f, state.grow->from, state.grow->to}) : 1.0f;
  if (state.scalePulse) growth *= 1 + std::abs(state.scalePulse->amplitude);
  return growth;
}

}  // namespace

SpriteSurvey::SpriteSurvey(float orthographicSize)
    : referencePixelsPerUnit_(static_cast<float>(Screen::kReferenceHeight) / (2 * orthographicSize)) {}

void SpriteSurvey::AddScene(const Scene& scene) {
  for (const auto& root : scene.roots())
    if (!root->destroyed()) AddTree(*root);
}

void SpriteSurvey::AddTree(const Object& root) {
  AddObject(root);
  const Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) AddTree(t.GetChild(i).object());
}

void SpriteSurvey::AddObject(const Object& object) {
  if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
    // A mirrored object has a negative scale; without the absolute value its size would fall under
    // Add's one-pixel limit and be lost.
    const Vec2 scale = glm::abs(object.transform().lossyScale()) *
                       (referencePixelsPerUnit_ / WorldPainter::kSpritePixelsPerUnit);
    auto add = [&](const std::string& name, float growth) {
      if (!name.empty()) Add(name, SpriteSizes::Of(name) * scale * growth);
    };
    add(sprite->sprite, 1);
    if (const auto* animator = object.GetComponent<Animator>())
      for (const AnimationState& state : animator->states) {
        const float growth = LargestGrowth(state);
        add(sprite->sprite, growth);
        for (const std::string& frame : state.frames) add(frame, growth);
      }
  }
  if (const auto* image = object.GetComponent<Image>(); image && !image->sprite.empty())
    if (const auto* element = object.GetComponent<RectTransform>())
      Add(image->sprite, element->screenRect().size);
}

void SpriteSurvey::Add(const std::string& sprite, Vec2 size) {
  // Below a pixel nothing shows; rounded, sizes that draw alike are one.
  const Vec2 pixels{std::round(size.x), std::round(size.y)};
  if (pixels.x < 1 || pixels.y < 1) return;
  const SpriteUse use{sprite, pixels};
  // 100.2 and 99.8 both round to 100 and give one entry; the order of discovery is kept.
  if (std::find(uses_.begin(), uses_.end(), use) == uses_.end()) uses_.push_back(use);
}

}  // namespace engine
