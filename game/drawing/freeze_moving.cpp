#include "game/drawing/freeze_moving.h"

#include "engine/core/scene.h"
#include "game/drawing/drawing_manager.h"

namespace inkwall {

void FreezeMoving::Start() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) rigiThis = body->HandleOf<engine::Rigidbody2D>();
  if (auto* found = scene().Find("DrawingManager")) drawingManager = found->handle();
}

void FreezeMoving::Update() {
  if (!drawingManager || !rigiThis) return;
  const auto* manager = drawingManager->GetComponent<DrawingManager>();
  if (!manager || !manager->freezeWhileDrawing) return;
  rigiThis->SetBodyType(freeze ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic);
}

}  // namespace inkwall
