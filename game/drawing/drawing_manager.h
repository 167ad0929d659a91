// Turns the player's finger into a drawn line: a physical pointer follows the finger, the
// stroke is sampled into a visible line and a collider, and at release becomes a body.
//
// How the ink runs out. Two limits stop a stroke from growing:
// - this component's own `lenghLimit` (0: none): a hold grows the stroke only while
//   `lineLength` is below it;
// - the game's cut-off, through a loop over three components: each accepted point hands
//   the new length to the game (GamePlay::SetProcessDrawing empties the ink gauge) and
//   extends the visible line; the game manager's Update measures that line at or past its
//   `lineLenghtLimitDrawing` and asks the level controller to
//   StopDraw, which reaches StopDraw here: `canDraw` turns false, the pointer still follows
//   the finger, and the release finishes the stroke as drawn. The stop therefore lands in
//   the frame after the point that crossed the limit.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/layers.h"
#include "engine/core/vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/stroke_band.h"

namespace inkwall {

enum class ColliderTypeChoices { Polygon_Collider = 0, Edge_Collider = 1 };
enum class overlapHandlingChoices { Follow_The_Edge = 0, Cut_After_Collision = 1, None = 2 };

class DrawingManager : public engine::Component {
 public:
  // Content: the stroke template, the drawing pointer (circle collider, body, target
  // joint) and the centre-of-mass marker.
  engine::TemplateRef path;
  engine::Handle<engine::Object> mousePointer;
  engine::TemplateRef massCenter;
  // Layers seen by the point tests at the finger and at the pointer.
  engine::LayerMask layerMask;
  engine::Color lineColor{0, 0, 0, 1};
  engine::PhysicsMaterial2D material;
  float widthStart = 0, widthEnd = 0;
  float offsetX = 0, offsetY = 0;
  // A new point is taken only when the pointer is farther than this from the last one.
  float verticesDistance = 0;
  bool fixedPosition = false;
  bool isPermanent = false;
  float lifeTime = 0;
  ColliderTypeChoices colliderType = ColliderTypeChoices::Polygon_Collider;
  bool showMassCenter = false;
  int massCenterPrecision = 0;
  bool dynamicMass = false;
  float massScale = 0;
  float gravityScale = 0;
  overlapHandlingChoices overlapHandling = overlapHandlingChoices::Follow_The_Edge;
  bool freezeWhileDrawing = false;
  // Comma-separated tags on which no stroke may start.
  std::string tagCantDraw;
  float lenghLimit = 0;
  bool useCombinedClick = false;
  std::string combinedKey;

  // Run-time state. The number of the next stroke object's name is the scene's
  // (DrawingShared::cloneNumber), shared by the scene's drawing parts.
  std::vector<std::string> tagsCantdraw;
  bool canDraw = true;
  bool mStartDraw = false;
  bool mMouseCanMove = false;
  bool mouseHit = false;
  engine::Handle<engine::Collider2D> hit;
  engine::Handle<engine::Collider2D> mouseRay;
  engine::Handle<engine::Object> clone;
  engine::Handle<engine::LineRenderer> pathLineRenderer;
  engine::Handle<engine::Rigidbody2D> pathRigidbody;
  engine::Handle<engine::PolygonCollider2D> pathPolygonCollider;
  engine::Handle<engine::EdgeCollider2D> pathEdgeCollider;
  // Collider points relative to the stroke object; the visible line's points.
  std::vector<engine::Vec2> newVerticies;
  std::vector<engine::Vec2> newVerticies_;
  int posCount = 0;
  float lineLength = 0;
  engine::Vec2 centerOfMass{0, 0};
  int centerOfMassCount = 0;
  float colliderAngle = 0;
  engine::Handle<engine::Object> massCenterClone;
  std::function<void()> OnDrawComplete;
  glm::vec3 collisionPoint{0, 0, 0};
  bool isHitPlayer = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void StopDraw() { canDraw = false; }
  void SetCollisionPoint(glm::vec3 pos);
  float LineLengh() const { return lineLength; }
  // The finishing step without setting canDraw first.
  void EndDraw() { EndDrawing(); }
  // Replaces the completion callback; an empty one leaves the held one.
  void SetCallbackDrawcomplete(std::function<void()> callback);
  // The polygon outline built from the collider points.
  std::vector<engine::Vec2> newVerticies2() const { return band_.Outline(); }

  // The finishing step at release: the stroke becomes the level's drawn body.
  void EndDrawing();
  void CalculatesPrevCenterOfMassAndMass(int width);

 private:
  engine::Vec2 FingerPosition() const;
  bool OnForbiddenTag(const engine::Handle<engine::Collider2D>& found) const;
  void StartStroke(engine::Vec2 finger);
  // The pointer is seen only while a stroke is drawn: before it and after the release it
  // would be a stray circle where nothing is being drawn.
  void ShowPointer(bool shown);
  // A released stroke that never became a body: its object stays, its line is hidden.
  void AbandonStroke();
  void CreateStrokeObject();
  void Sample();
  void RefreshCollider();

  StrokeBand band_;
};

}  // namespace inkwall
