/*
 * Polls the scene's freeze flag each frame, so each finished body reacts by itself to a press or
 * release handled in DrawingManager.
 */
#include "game/drawing/freeze_moving.h"

#include "engine/core/scene.h"
#include "game/drawing/drawing_manager.h"
#include "game/drawing/drawing_shared.h"

namespace inkwall {

void FreezeMoving::Start() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) rigiThis = body->HandleOf<engine::Rigidbody2D>();
  if (drawingManager) return;
  if (auto* found = scene().Find("DrawingManager"))
    if (auto* manager = found->GetComponent<DrawingManager>())
      drawingManager = manager->HandleOf<DrawingManager>();
}

void FreezeMoving::Update() {
  // With `freezeWhileDrawing` off the body type is left as the finishing step set it.
  if (!drawingManager || !rigiThis || !drawingManager->freezeWhileDrawing) return;
  rigiThis->SetBodyType(DrawingShared::Of(scene()).freeze ? engine::RigidbodyType2D::Static
                                                          : engine::RigidbodyType2D::Dynamic);
}

}  // namespace inkwall
