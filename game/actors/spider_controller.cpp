#include "game/actors/spider_controller.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_context.h"
#include "game/core/tag.h"

namespace inkwall {
namespace {

void SetBodyType(const engine::Handle<engine::Rigidbody2D>& body, engine::RigidbodyType2D type) {
  if (body) body->SetBodyType(type);
}

}  // namespace

void SpiderController::Awake() {
  if (lineRenderer) lineRenderer->SetPositionCount(2);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) mRig = body->HandleOf<engine::Rigidbody2D>();
  SetBodyType(mRig, engine::RigidbodyType2D::Static);
  CallOnDrawComplete(lvController, *this, &SpiderController::Drop);
}

// Taken once the level is in place: it wakes before the game manager scales and places it.
void SpiderController::Start() { mOldPosY = transform().position().y; }

void SpiderController::Drop() {
  SetBodyType(mRig, engine::RigidbodyType2D::Dynamic);
  engine::TweenSystem::Of(scene())
      .MoveY(transform(), mOldPosY - kDropDistance, kDropSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = HandleOf<SpiderController>()] {
        if (self) self->Climb(kClimbSeconds, true);
      });
}

void SpiderController::Climb(float seconds, bool restAfter) {
  auto climb = engine::TweenSystem::Of(scene()).MoveY(transform(), mOldPosY, seconds);
  if (restAfter)
    climb.OnComplete([self = HandleOf<SpiderController>()] {
      if (self) SetBodyType(self->mRig, engine::RigidbodyType2D::Static);
    });
}

void SpiderController::LateUpdate() {
  if (!lineRenderer || lineRenderer->positionCount() < 2) return;
  if (startPoint) lineRenderer->SetPosition(0, startPoint->transform().position());
  lineRenderer->SetPosition(1, transform().position());
}

void SpiderController::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only something entering the spider's own trigger area: the spider's body passing through
  // another trigger (the resting drawing pointer, a hive, a teleport) is no encounter.
  if (other.isTrigger()) return;
  engine::TweenSystem::Of(scene()).Kill(object());
  // Nothing follows this climb: the body stays dynamic.
  Climb(kStartledClimbSeconds, false);
  Catch(other.object());
}

void SpiderController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::TweenSystem::Of(scene()).Kill(object());
  Climb(kClimbSeconds, true);
  if (engine::Object* other = collision.gameObject()) Catch(*other);
}

void SpiderController::Catch(engine::Object& caught) {
  if (!caught.CompareTag(Tag::DRAWING_OBJECT) && !caught.CompareTag(Tag::DOGE)) return;
  if (auto* body = caught.GetComponent<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::Static);
  if (!lvController || lvController->IsSpiderHit) return;
  caught.transform().SetParent(&transform(), true);
  lvController->IsSpiderHit = true;
}

}  // namespace inkwall
