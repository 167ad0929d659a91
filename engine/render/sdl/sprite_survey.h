// The sprites a scene can show and the sizes they are drawn at, in pixels of the reference
// screen, found by walking its objects whether they are active or not: what a window's
// renderer rasterises ahead, so that no frame waits for it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Object;
class Scene;

struct SpriteUse {
  std::string sprite;
  Vec2 size{0, 0};  // reference-screen pixels
  friend bool operator==(const SpriteUse&, const SpriteUse&) = default;
};

class SpriteSurvey {
 public:
  // World sprites are measured through a camera showing `orthographicSize` world units
  // above and below its centre, as the world painter draws them.
  explicit SpriteSurvey(float orthographicSize);

  // Every object of the scene.
  void AddScene(const Scene& scene);
  // The object and everything under it: each sprite renderer at its object's scale, with
  // the frames its animator shows at their largest, and each UI image at its rectangle.
  void AddTree(const Object& root);

  // Each sprite and size once, in the order found.
  const std::vector<SpriteUse>& uses() const { return uses_; }

 private:
  void AddObject(const Object& object);
  void Add(const std::string& sprite, Vec2 size);

  float referencePixelsPerUnit_;
  std::vector<SpriteUse> uses_;
};

}  // namespace engine
