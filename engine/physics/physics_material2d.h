// How a collider's surface meets others. Box2D mixes two surfaces' friction as the square
// root of their product and their bounciness as the larger of the two.
#pragma once

namespace engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;

  friend bool operator==(const PhysicsMaterial2D&, const PhysicsMaterial2D&) = default;
};

}  // namespace engine
