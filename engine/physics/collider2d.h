// The base of every 2D collider: a shape on an object that moves with the nearest Rigidbody2D
// up the tree (or sits on the static ground when there is none), with its trigger flag,
// offset, density and surface material. The object's world scale applies to the shape.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/physics/mass_sum.h"
#include "engine/physics/physics_material2d.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  // The collider a fixture of the physics world belongs to: every fixture is one's.
  static Collider2D& Of(b2Fixture* fixture);

  // A trigger reports OnTriggerEnter2D and lets others pass through.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Moves the shape within the object's own space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Mass per unit of area, for bodies that take their mass from their colliders.
  float density() const { return density_; }
  void SetDensity(float density);
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial2D& material);

  // The body this collider moves with; nullptr while it sits on the static ground.
  Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
  bool OverlapPoint(Vec2 worldPoint) const;
  // Box2D's fixtures for this collider now (none while it is disabled), oldest first.
  std::vector<b2Fixture*> fixtures() const;
  // The order in which colliders joined the world; contact callbacks follow it.
  uint64_t id() const { return id_; }
  // The layer that contacts are filtered with: the object's layer as of the last update.
  int filterLayer() const { return layer_; }
  // The mass of this collider's shapes (density x area) in its body's frame.
  const MassSum& massSum() const { return massPrefix_.back(); }

 protected:
  // Adds this collider's shapes through AddShape/AddPolygon/AddMass. `toBody` maps the
  // collider's own space (offset included) to its body's frame.
  virtual void CreateShapes(const Affine2& toBody) = 0;

  // Adds one fixture; its mass counts unless the subclass adds the mass itself (AddMass).
  void AddShape(const b2Shape& shape, uint32_t tag = 0, bool countMass = true);
  // A convex polygon in the body's frame; a piece Box2D could not take as it is is dropped.
  void AddPolygon(std::span<const Vec2> bodyPoints, uint32_t tag = 0, bool countMass = true);
  void AddMass(const MassSum& mass, uint32_t tag = 0);
  // The shape changed: rebuilds it now.
  void Invalidate();
  // Sets a value the shapes are made from, rebuilding them only when it changes.
  template <class T>
  void SetShapeValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  // Replaces the shapes tagged `firstTag` or later with what `create` adds and keeps the
  // others' fixtures, when the fixtures are up to date; otherwise rebuilds everything.
  void ReplaceShapesFrom(uint32_t firstTag, const std::function<void(const Affine2& toBody)>& create);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  // Follows changes that announce nothing: a new parent, a move relative to the body, a
  // new layer. True when the fixtures were already up to date.
  bool Refresh();
  // Refresh, or only its layer when nothing it is made from can have changed since its last
  // refresh: the world's bodies and colliders stayed (`membersStayed`), the tree kept its
  // shape, and nothing moved between the collider and its body (or, on the ground, above
  // it) nor changed scale up from its body. Its body's own moves leave it as it is.
  void RefreshUnlessSettled(bool membersStayed);
  // The part of Refresh that follows a new layer, for when nothing has moved.
  void RefreshLayer();
  // The nearest Rigidbody2D up the tree, or nullptr.
  Rigidbody2D* BodyComponent();
  Affine2 FrameOnBody(const Rigidbody2D* body) const;
  void Rebuild(Rigidbody2D* rigidbody, b2Body* body, const Affine2& toBody);
  void DestroyShapes();
  // Destroys the fixtures and leaves the body they were on without setting its mass;
  // returns that body, or nullptr.
  Rigidbody2D* LeaveBody();
  // Drops what this collider knew of its fixtures, body and mass without touching Box2D:
  // the body went away and took the fixtures with it (or they were just destroyed).
  void ForgetShapes();
  // The world went away.
  void Detach();

  struct Shape {
    b2Fixture* fixture;
    uint32_t tag;
  };

  bool isTrigger_ = false;
  Vec2 offset_{0, 0};
  float density_ = 1;
  PhysicsMaterial2D material_;

  PhysicsWorld* world_ = nullptr;
  uint64_t id_ = 0;
  bool live_ = false;   // between OnEnable and OnDisable
  bool built_ = false;  // fixtures made for body_ and toBody_
  b2Body* body_ = nullptr;
  Handle<Rigidbody2D> attached_;
  // BodyComponent() as last looked up, at that count of the scene's tree changes: the search
  // casts every component on the way up, every physics step, and its answer changes only
  // with the tree.
  Handle<Rigidbody2D> bodyComponent_;
  uint64_t bodyComponentAt_ = 0;
  // The scene's placement count at the last refresh that left the fixtures built.
  uint64_t refreshedAt_ = 0;
  Affine2 toBody_;
  int layer_ = 0;
  std::vector<Shape> shapes_;
  std::vector<MassSum> massPrefix_{MassSum{}};  // [i]: the mass of the first i shapes
};

}  // namespace engine
