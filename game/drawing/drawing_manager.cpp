/*
 * Update polls the input each frame: a press creates a stroke object, a hold adds points to it,
 * and the release gives it its mass and turns it loose as a body. FixedUpdate separately pulls the
 * physical pointer towards the finger, so points are taken from where the pointer has got to, not
 * from the finger. Two point lists grow together until the pointer hits something in the cutting
 * mode; from then on only the visible line's list grows. The stroke count and the freeze flag live
 * in the scene, where the stroke companions read them.
 */
#include "game/drawing/drawing_manager.h"

#include <cmath>
#include <span>

#include "engine/content/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/split_text.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/target_joint2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/audio/sound_controller.h"
#include "game/core/event_dispatcher_extension.h"
#include "game/core/game_play.h"
#include "game/core/screen_navigation.h"
#include "game/core/tag.h"
#include "game/drawing/drawing_shared.h"
#include "game/drawing/freeze_moving.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Without a game manager the answer is no, so nothing is drawn.
bool GameAcceptsDrawing() {
  const GamePlay* game = GamePlay::Instance();
  return game && game->CanDraw;
}

}  // namespace

void DrawingManager::Start() {
  const int onDraw = engine::Layers::NameToLayer("OnDraw");
  engine::PhysicsWorld::Of(scene()).IgnoreLayerCollision(onDraw, onDraw, true);
  // A new level's drawing part: the count and the flag start again, whatever the level
  // before left them at (a tap abandoned as the level was left keeps the flag set).
  DrawingShared& shared = DrawingShared::Of(scene());
  shared.cloneNumber = 0;
  shared.freeze = false;
  mStartDraw = false;
  posCount = 0;
  isHitPlayer = false;
  // Entries are kept as written, blanks included: "a, b" gives "a" and " b".
  const auto tags = engine::SplitText(tagCantDraw, ",");
  tagsCantdraw.assign(tags.begin(), tags.end());
  ShowPointer(false);
}

Vec2 DrawingManager::FingerPosition() const {
  const engine::Input* input = engine::Input::Active();
  return input ? input->pointerWorld() : Vec2{0, 0};
}

// An empty spot forbids nothing. The match is exact, so an entry kept as " b" does not match the
// tag "b".
bool DrawingManager::OnForbiddenTag(const engine::Handle<engine::Collider2D>& found) const {
  if (!found) return false;
  const std::string& tag = found->object().tag;
  return std::find(tagsCantdraw.begin(), tagsCantdraw.end(), tag) != tagsCantdraw.end();
}

void DrawingManager::Update() {
  const engine::Input* input = engine::Input::Active();
  if (!input || !mousePointer) return;
  // The point tests and the button test are read only by a press, a hold or a release.
  if (!input->pointerDown() && !input->pointerHeld() && !input->pointerUp()) return;
  auto& physics = engine::PhysicsWorld::Of(scene());
  const Vec2 finger = FingerPosition();

  auto handleOf = [](engine::Collider2D* c) {
    return c ? c->HandleOf<engine::Collider2D>() : engine::Handle<engine::Collider2D>();
  };
  // Only the cutting mode tests the pointer's own position. In the other modes this leaves `hit`
  // alone, and the collider gets the same points as the line.
  if (overlapHandling == overlapHandlingChoices::Cut_After_Collision)
    hit = handleOf(physics.OverlapPoint(mousePointer->transform().position(), layerMask.value));
  mouseRay = handleOf(physics.OverlapPoint(finger, layerMask.value));
  const ScreenNavigation* navigation = ScreenNavigation::Instance();
  const bool clear = !navigation || navigation->IsOverButton(finger);

  if (input->pointerDown() && GameAcceptsDrawing()) {
    // Raised first and taken back on both refusals below, so a refused press does not hold the
    // finished strokes still.
    DrawingShared::Of(scene()).freeze = true;
    canDraw = true;
    if (!clear) {
      canDraw = false;
      DrawingShared::Of(scene()).freeze = false;
      return;
    }
    SoundController::PlaySoundEffect(&SoundController::DrawSound);
    mMouseCanMove = true;
    if (OnForbiddenTag(mouseRay)) {
      canDraw = false;
      DrawingShared::Of(scene()).freeze = false;
      mMouseCanMove = false;
    }
    if (canDraw) StartStroke(finger);
  }

  // The length is compared before the point is added: with a limit of 5, a length of 4.9 still
  // accepts a point that may carry it past 5, and the next hold is refused.
  if (input->pointerHeld() && (lenghLimit == 0 || lineLength < lenghLimit) && GameAcceptsDrawing()) {
    const bool combined = !useCombinedClick || input->GetKey(combinedKey);
    mMouseCanMove = !OnForbiddenTag(mouseRay);
    if (combined && mStartDraw && canDraw) {
      // Only ever set here, not copied from `hit`, so the collider stays cut for the rest of the
      // stroke even when the pointer comes free again.
      if (hit) mouseHit = true;
      Sample();
    }
    // While no stroke has been started, a finger held down starts one as soon as it is off the
    // forbidden tags, so a press refused there can still draw after sliding away.
    if (!mStartDraw) {
      canDraw = !OnForbiddenTag(mouseRay);
      if (canDraw) StartStroke(finger);
    }
  }

  if (input->pointerUp() && GameAcceptsDrawing()) {
    ShowPointer(false);
    if (newVerticies.size() < 2) {
      AbandonStroke();
    } else {
      // StopDraw may have cleared this during the stroke, and EndDrawing would then skip turning
      // the stroke into a body.
      canDraw = true;
      EndDrawing();
    }
  }
}

// Moves the joint's target rather than the pointer, so the pointer travels through physics and
// solid colliders can hold it back. Over a forbidden tag the target stays where it was.
void DrawingManager::FixedUpdate() {
  if (!mMouseCanMove || !mousePointer) return;
  if (auto* joint = mousePointer->GetComponent<engine::TargetJoint2D>())
    joint->SetTarget(FingerPosition() + Vec2{offsetX, offsetY});
}

// The pointer must be placed before the stroke object is created, because the stroke's first point
// is read from the pointer's position.
void DrawingManager::StartStroke(Vec2 finger) {
  engine::Transform& pointer = mousePointer->transform();
  pointer.SetPosition(finger + Vec2{offsetX, offsetY});
  // Following an edge needs a solid pointer that obstacles can stop; EndDrawing makes it a trigger
  // again.
  if (overlapHandling == overlapHandlingChoices::Follow_The_Edge)
    if (auto* circle = mousePointer->GetComponent<engine::CircleCollider2D>()) circle->SetTrigger(false);
  pointer.SetLocalScale({widthEnd, widthEnd});
  CreateStrokeObject();
  centerOfMassCount = 0;
  centerOfMass = {0, 0};
  mouseHit = false;
  posCount = 0;
  EventDispatcherExtension::PostEvent(*this, EventID::StartDraw);
  mStartDraw = true;
  ShowPointer(true);
}

void DrawingManager::ShowPointer(bool shown) {
  if (!mousePointer) return;
  for (auto* renderer : mousePointer->GetComponents<engine::Renderer>()) renderer->SetEnabled(shown);
}

// The number is not given back: after a tap that made "Drawing3", the next stroke is "Drawing4".
void DrawingManager::AbandonStroke() {
  mStartDraw = false;
  if (pathLineRenderer) pathLineRenderer->SetEnabled(false);
}

void DrawingManager::CreateStrokeObject() {
  const Vec2 pointerPosition = mousePointer->transform().position();
  engine::Object& stroke = engine::Instantiate(scene(), *path, pointerPosition);
  stroke.transform().SetRotation(0);
  clone = stroke.handle();
  if (GamePlay* game = GamePlay::Instance()) game->AddDrawObject(stroke);
  int& cloneNumber = DrawingShared::Of(scene()).cloneNumber;
  stroke.name = "Drawing" + std::to_string(cloneNumber);
  ++cloneNumber;

  auto* line = stroke.GetComponent<engine::LineRenderer>();
  auto* body = stroke.GetComponent<engine::Rigidbody2D>();
  pathLineRenderer = line ? line->HandleOf<engine::LineRenderer>() : nullptr;
  pathRigidbody = body ? body->HandleOf<engine::Rigidbody2D>() : nullptr;
  if (body) {
    // Kinematic while it is drawn, so gravity does not pull the unfinished stroke away from the
    // finger.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(gravityScale);
  }
  stroke.transform().SetPosition({0, 0});
  stroke.transform().SetRotation(0);
  if (body) body->SetCenterOfMass({0, 0});

  if (line) {
    // Local points let the line move with the body once it is released.
    line->useWorldSpace = false;
    line->startColor = line->endColor = lineColor;
    line->startWidth = widthStart;
    line->endWidth = widthEnd;
  }
  newVerticies.clear();
  newVerticies_.clear();
  band_.Clear();
  // The stroke object sits at the world origin, so world points are its own points.
  if (line) line->SetPositions({pointerPosition});
  const Vec2 first = pointerPosition - stroke.transform().position();
  newVerticies.push_back(first);
  newVerticies_.push_back(first);

  auto* polygon = stroke.GetComponent<engine::PolygonCollider2D>();
  auto* edge = stroke.GetComponent<engine::EdgeCollider2D>();
  // Cleared first, so that a template without the chosen collider leaves an empty handle and not
  // the previous stroke's collider.
  pathPolygonCollider = nullptr;
  pathEdgeCollider = nullptr;
  if (colliderType == ColliderTypeChoices::Edge_Collider) {
    if (polygon) scene().Destroy(*polygon);
    if (edge) {
      pathEdgeCollider = edge->HandleOf<engine::EdgeCollider2D>();
      edge->SetPoints(newVerticies);
    }
  } else {
    if (edge) scene().Destroy(*edge);
    if (polygon) {
      pathPolygonCollider = polygon->HandleOf<engine::PolygonCollider2D>();
      polygon->SetPath(newVerticies);
    }
  }
}

// Relies on `posCount` being the index of the last line point, so `newVerticies_` holds `posCount`
// + 1 points. A fast move adds one point, not several: with a spacing of 0.1, a pointer 0.25 away
// adds a single point and 0.25 to the length.
void DrawingManager::Sample() {
  if (!clone) return;
  const Vec2 pointer = mousePointer->transform().position();
  const float d = glm::distance(pointer, newVerticies_[posCount]);
  if (!(d > verticesDistance)) return;
  lineLength += d;
  if (GamePlay* game = GamePlay::Instance()) game->SetProcessDrawing(lineLength);
  ++posCount;
  if (pathLineRenderer) {
    pathLineRenderer->SetPositionCount(posCount + 1);
    pathLineRenderer->SetPosition(posCount, pointer);
  }
  const Vec2 local = pointer - clone->transform().position();
  newVerticies_.push_back(local);
  if (!mouseHit) {
    newVerticies.push_back(local);
    RefreshCollider();
  }
  // The point is already stored when this ends the growth, so the stroke reaches the collision
  // point.
  if (isHitPlayer && glm::distance(glm::vec3(pointer, 0), collisionPoint) < 0.001f) canDraw = false;
}

void DrawingManager::RefreshCollider() {
  if (colliderType == ColliderTypeChoices::Edge_Collider) {
    if (!pathEdgeCollider) return;
    if (newVerticies.size() >= 3) pathEdgeCollider->SetPoints(newVerticies);
    if (pathEdgeCollider->material() != material) pathEdgeCollider->SetMaterial(material);
    return;
  }
  if (!pathPolygonCollider) return;
  band_.RefreshWhileDrawing(newVerticies, widthStart, widthEnd, colliderAngle);
  pathPolygonCollider->SetBand(band_.plusSide(), band_.minusSide(), band_.unchanged());
  if (pathPolygonCollider->material() != material) pathPolygonCollider->SetMaterial(material);
}

void DrawingManager::SetCollisionPoint(glm::vec3 pos) {
  collisionPoint = pos;
  isHitPlayer = true;
}

void DrawingManager::SetCallbackDrawcomplete(std::function<void()> callback) {
  if (callback) OnDrawComplete = std::move(callback);
}

// Each segment adds its midpoint, weighted by its length times the precision, rounded down, plus
// 1. With a precision of 10, the segment from (0, 0) to (0.25, 0) gives 2.5, so weight 3, and adds
// (0.375, 0) to the sum. EndDrawing divides the sum by the total weight.
void DrawingManager::CalculatesPrevCenterOfMassAndMass(int width) {
  // `width` is the number of samples; the segment to the release point is left out.
  for (int i = 0; i + 1 < width; ++i) {
    const Vec2 a = newVerticies[i], b = newVerticies[i + 1];
    const float s = glm::distance(a, b) * static_cast<float>(massCenterPrecision);
    if (s >= 0) {
      const int weight = static_cast<int>(std::floor(s)) + 1;
      centerOfMass += (a + b) / 2.0f * static_cast<float>(weight);
      centerOfMassCount += weight;
    }
  }
  // Adds one unit of mass for each sample, before EndDrawing scales the total: a body of mass 1
  // with 20 samples and a scale of 0.5 ends at 10.5.
  if (dynamicMass && newVerticies.size() >= 3 && pathRigidbody)
    pathRigidbody->SetMass(pathRigidbody->mass() + static_cast<float>(width));
}

void DrawingManager::EndDrawing() {
  DrawingShared::Of(scene()).freeze = false;
  bool discarded = false;
  if (canDraw && clone) {
    if (mousePointer)
      if (auto* circle = mousePointer->GetComponent<engine::CircleCollider2D>()) circle->SetTrigger(true);
    mouseHit = false;
    const Vec2 pointer = mousePointer ? mousePointer->transform().position() : Vec2{0, 0};
    // Appended before the view below is taken, since growing the vector could move its storage.
    // With samples A, B and C, `count` is 4 and `samples` covers A, B and C.
    newVerticies.push_back(pointer - clone->transform().position());
    const size_t count = newVerticies.size();
    const std::span<const Vec2> samples(newVerticies.data(), count - 1);

    if (colliderType == ColliderTypeChoices::Polygon_Collider && pathPolygonCollider) {
      band_.BuildAtRelease(samples, widthStart, widthEnd, colliderAngle);
      pathPolygonCollider->SetBand(band_.plusSide(), band_.minusSide());
      if (pathPolygonCollider->material() != material) pathPolygonCollider->SetMaterial(material);
    }
    CalculatesPrevCenterOfMassAndMass(static_cast<int>(count - 1));

    if (auto layer = engine::Layers::NameToLayer("Drawing"); layer >= 0) clone->layer = layer;
    clone->tag = Tag::DRAWING_OBJECT;
    // Uses the collider's points, so any part of the line drawn after a hit disappears.
    if (pathLineRenderer) pathLineRenderer->SetPositions({samples.begin(), samples.end()});

    if (pathRigidbody) pathRigidbody->SetMass(dynamicMass ? pathRigidbody->mass() * massScale : massScale);
    // Without samples (a negative precision in content) there is no estimate to apply.
    const bool hasEstimate = centerOfMassCount > 0;
    if (hasEstimate) centerOfMass /= static_cast<float>(centerOfMassCount);
    const bool noWidth = widthStart == 0 && widthEnd == 0;
    if (count >= 3 && !noWidth && hasEstimate && pathRigidbody) pathRigidbody->SetCenterOfMass(centerOfMass);

    if (showMassCenter && massCenter) {
      engine::Object& marker = engine::Instantiate(scene(), *massCenter, transform().position());
      marker.transform().SetRotation(0);
      massCenterClone = marker.handle();
      marker.transform().SetParent(&clone->transform(), true);
      marker.transform().SetPosition(centerOfMass);
    }
    if (pathRigidbody) pathRigidbody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    posCount = 0;

    // Update passes on two samples or more, which makes `count` at least 3; from there only zero
    // widths discard a stroke.
    discarded = count < 3 || noWidth;
    if (discarded) {
      --DrawingShared::Of(scene()).cloneNumber;
      scene().Destroy(*clone);
    }
    // Runs for a discarded stroke too, and before the body is made static or given its companion.
    if (OnDrawComplete) OnDrawComplete();
  }
  canDraw = true;
  // A discarded stroke is gone at the end of this frame: it gets no body type and no companion.
  if (discarded) return;
  // A fixed stroke gets no FreezeMoving, which could turn its body dynamic again.
  if (fixedPosition) {
    if (pathRigidbody) pathRigidbody->SetBodyType(engine::RigidbodyType2D::Static);
  } else if (clone) {
    clone->AddComponent<FreezeMoving>().drawingManager = HandleOf<DrawingManager>();
  }
}

}  // namespace inkwall
