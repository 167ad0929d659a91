// The mass of some shapes as sums that add and subtract: mass, first moment and rotational
// inertia about the body's origin. Bodies add up their colliders' sums; growing colliders
// add their new pieces' sums instead of recomputing the whole.
#pragma once

#include "engine/core/vec.h"

namespace engine {

struct MassSum {
  double mass = 0;
  double momentX = 0, momentY = 0;  // mass times centre
  double inertia = 0;               // about the body's origin

  static MassSum Of(double mass, Vec2 center, double inertiaAboutCenter) {
    return {mass, mass * center.x, mass * center.y,
            inertiaAboutCenter +
                mass * (static_cast<double>(center.x) * center.x + static_cast<double>(center.y) * center.y)};
  }
  Vec2 center() const {
    return mass > 0 ? Vec2{static_cast<float>(momentX / mass), static_cast<float>(momentY / mass)}
                    : Vec2{0, 0};
  }
  // About the centre of mass.
  double centroidInertia() const {
    return mass > 0 ? inertia - (momentX * momentX + momentY * momentY) / mass : 0;
  }
  MassSum& operator+=(const MassSum& o) {
    mass += o.mass;
    momentX += o.momentX;
    momentY += o.momentY;
    inertia += o.inertia;
    return *this;
  }
  friend MassSum operator+(MassSum a, const MassSum& b) { return a += b; }
};

}  // namespace engine
