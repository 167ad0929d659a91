/*
 * Looks up the drawing part and the child's renderer once at the start, then works out the child's
 * visibility afresh in every late update. Nothing is latched here, so the mark goes as soon as its
 * cause does.
 */
#include "game/drawing/pointer_cue.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "game/drawing/drawing_manager.h"
#include "game/drawing/hinge_joint_drawing.h"

namespace inkwall {

void PointerCue::Start() {
  if (engine::Object* found = scene().Find("DrawingManager"))
    if (auto* manager = found->GetComponent<DrawingManager>()) drawing_ = manager->HandleOf<DrawingManager>();
  if (engine::Transform* stop = transform().Find("Stop"))
    if (auto* renderer = stop->object().GetComponent<engine::Renderer>())
      stop_ = renderer->HandleOf<engine::Renderer>();
}

bool PointerCue::HeldBack() const {
  // A pin counts by itself, while the drawing part's flags count only once a stroke has begun.
  if (const auto* pinned = GetComponent<HingeJointDrawing>(); pinned && pinned->isHit) return true;
  const DrawingManager* drawing = drawing_.get();
  return drawing && drawing->mStartDraw && (!drawing->canDraw || !drawing->mMouseCanMove);
}

void PointerCue::LateUpdate() {
  engine::Renderer* stop = stop_.get();
  if (!stop) return;
  // Seen only with the pointer itself, which the drawing part shows while a stroke is drawn.
  const auto* pointer = GetComponent<engine::Renderer>();
  stop->SetEnabled(pointer && pointer->enabled() && HeldBack());
}

}  // namespace inkwall
