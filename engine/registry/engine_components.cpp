/*
 * Describes the engine's built-in components to a ComponentRegistry, giving each a string name and
 * a chain of named values. A value is bound either as a Field, which points to a data member, or
 * as a Property, which points to a setter, so that a write can do more than store. One helper per
 * area does the registering, and AddCollider and AddRenderer bind the values of a shared base
 * before the caller adds its own. The strings are independent of the C++ identifiers, so renaming
 * a member leaves its registered name unchanged.
 */
#include "engine/registry/engine_components.h"

#include "engine/audio/audio_player.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/target_joint2d.h"
#include "engine/registry/engine_fields.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The fields every collider has.
template <class C>
ComponentRegistration<C> AddCollider(ComponentRegistry& registry, std::string name) {
  auto collider = registry.Add<C>(std::move(name));
  // The pointers are to members of Collider2D, so C has to derive from it. A value added here
  // reaches each collider registered through this helper.
  collider.Property("isTrigger", &Collider2D::SetTrigger)
      .Property("offset", &Collider2D::SetOffset)
      .Property("density", &Collider2D::SetDensity)
      .Property("material", &Collider2D::SetMaterial);
  return collider;
}

// Binds the two sorting values as plain fields of Renderer, from which C must derive. SpriteMask
// and Canvas go through registry.Add instead and do not get this pair.
template <class C>
ComponentRegistration<C> AddRenderer(ComponentRegistry& registry, std::string name) {
  auto renderer = registry.Add<C>(std::move(name));
  renderer.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
  return renderer;
}

void RegisterPhysics(ComponentRegistry& registry) {
  // Each name is paired with its value by hand: an enumerator added to RigidbodyType2D has no name
  // until it gets an entry here.
  registry.AddEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                     {"Kinematic", RigidbodyType2D::Kinematic},
                                     {"Static", RigidbodyType2D::Static}});
  registry.AddEnum<CapsuleDirection2D>(
      {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
  // Before the Box2D body exists these setters only store, and Awake passes the stored values on
  // to the body. Order matters for mass, since SetMass ends auto mass: useAutoMass true and then
  // mass 3 leaves a fixed mass of 3, while the reverse order leaves the colliders' mass. A
  // centerOfMass of (0, 0) also overrides the colliders' centre.
  registry.Add<Rigidbody2D>("Rigidbody2D")
      .Property("bodyType", &Rigidbody2D::SetBodyType)
      .Property("simulated", &Rigidbody2D::SetSimulated)
      .Property("useAutoMass", &Rigidbody2D::SetUseAutoMass)
      .Property("mass", &Rigidbody2D::SetMass)
      .Property("centerOfMass", &Rigidbody2D::SetCenterOfMass)
      .Property("gravityScale", &Rigidbody2D::SetGravityScale)
      .Property("freezeRotation", &Rigidbody2D::SetFreezeRotation);
  AddCollider<CircleCollider2D>(registry, "CircleCollider2D")
      .Property("radius", &CircleCollider2D::SetRadius);
  AddCollider<BoxCollider2D>(registry, "BoxCollider2D").Property("size", &BoxCollider2D::SetSize);
  AddCollider<CapsuleCollider2D>(registry, "CapsuleCollider2D")
      .Property("size", &CapsuleCollider2D::SetSize)
      .Property("direction", &CapsuleCollider2D::SetDirection);
  // SetPath takes a span, which owns no points, so the value type is named as a vector that can
  // hold them. Only the outline is registered; a band has to come from code through SetBand.
  AddCollider<PolygonCollider2D>(registry, "PolygonCollider2D")
      .Property<std::vector<Vec2>>("path", &PolygonCollider2D::SetPath);
  AddCollider<EdgeCollider2D>(registry, "EdgeCollider2D")
      .Property<std::vector<Vec2>>("points", &EdgeCollider2D::SetPoints);
  // A target of (0, 0) differs from an unset one: it pulls towards the world's origin, whereas an
  // unset target becomes the anchor's place when the joint connects. frequency and dampingRatio
  // may come in either order, as each setter recomputes the spring from both.
  registry.Add<TargetJoint2D>("TargetJoint2D")
      .Property("anchor", &TargetJoint2D::SetAnchor)
      .Property("target", &TargetJoint2D::SetTarget)
      .Property("maxForce", &TargetJoint2D::SetMaxForce)
      .Property("frequency", &TargetJoint2D::SetFrequency)
      .Property("dampingRatio", &TargetJoint2D::SetDampingRatio);
}

void RegisterRender(ComponentRegistry& registry) {
  registry.AddEnum<SpriteMaskInteraction>(
      {{"None", SpriteMaskInteraction::None},
       {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
       {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
  AddRenderer<SpriteRenderer>(registry, "SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction);
  // Has no sortingLayer or sortingOrder here, and is the only chain in these tables that ends in
  // Required().
  registry.Add<SpriteMask>("SpriteMask").Field("sprite", &SpriteMask::sprite).Required();
  AddRenderer<LineRenderer>(registry, "LineRenderer")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Property<std::vector<Vec2>>("positions", &LineRenderer::SetPositions);
  // The names differ from those of the UI's Text, which registers fontSize where this has size.
  AddRenderer<TextRenderer>(registry, "TextRenderer")
      .Field("text", &TextRenderer::text)
      .Field("color", &TextRenderer::color)
      .Field("size", &TextRenderer::size);
  registry.Add<Animator>("Animator")
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Field("states", &Animator::states);
  registry.Add<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth);
}

void RegisterUi(ComponentRegistry& registry) {
  registry.AddEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                {"Vertical", FillMethod::Vertical},
                                {"Radial360", FillMethod::Radial360}});
  registry.AddEnum<TextAlignment>({{"UpperLeft", TextAlignment::UpperLeft},
                                   {"UpperCenter", TextAlignment::UpperCenter},
                                   {"UpperRight", TextAlignment::UpperRight},
                                   {"MiddleLeft", TextAlignment::MiddleLeft},
                                   {"MiddleCenter", TextAlignment::MiddleCenter},
                                   {"MiddleRight", TextAlignment::MiddleRight},
                                   {"LowerLeft", TextAlignment::LowerLeft},
                                   {"LowerCenter", TextAlignment::LowerCenter},
                                   {"LowerRight", TextAlignment::LowerRight}});
  registry.Add<RectTransform>("RectTransform")
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot);
  // This sortingOrder is Canvas's own member, not the one AddRenderer binds.
  registry.Add<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("modal", &Canvas::modal)
      .Field("capturesPointer", &Canvas::capturesPointer);
  // Only fillAmount goes through a setter; the other values are bound directly to members of
  // Image.
  registry.Add<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("fillMethod", &Image::fillMethod)
      .Field("raycastTarget", &Image::raycastTarget)
      .Property("fillAmount", &Image::SetFillAmount);
  registry.Add<Text>("Text")
      .Field("text", &Text::text)
      .Field("color", &Text::color)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("raycastTarget", &Text::raycastTarget);
  registry.Add<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("disabledColor", &Button::disabledColor)
      .Field("onClick", &Button::onClick);
}

void RegisterAudio(ComponentRegistry& registry) {
  registry.Add<AudioPlayer>("AudioPlayer")
      .Field("clip", &AudioPlayer::clip)
      .Field("volume", &AudioPlayer::volume)
      .Field("loop", &AudioPlayer::loop)
      .Field("channel", &AudioPlayer::channel);
}

}  // namespace

// The only function here with external linkage: a new helper above has no effect until it is
// called from this one.
void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterPhysics(registry);
  RegisterRender(registry);
  RegisterUi(registry);
  RegisterAudio(registry);
}

}  // namespace engine
