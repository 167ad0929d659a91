/*
 * Ties the component names found in level content to their C++ types, and each listed field name
 * to the member it fills. A Field call belongs to the component added just before it, and Required
 * to the field before it, so the order within a chain matters. FreezeMoving is not among them
 * because the stroke's finishing step adds it in code.
 */
#include "game/drawing/companion_components.h"

#include "engine/registry/engine_fields.h"
#include "game/drawing/destroy_path.h"
#include "game/drawing/drawing_manager.h"
#include "game/drawing/drawing_trigger.h"
#include "game/drawing/hinge_joint_drawing.h"
#include "game/drawing/player_movement.h"
#include "game/drawing/pointer_cue.h"
#include "game/drawing/smooth_camera.h"
#include "game/drawing/stroke_life_cue.h"
#include "game/drawing/teleport.h"

namespace inkwall {

void RegisterCompanionComponents(engine::ComponentRegistry& registry) {
  // It takes no fields here, since DestroyPath copies its lifetime and permanence from the
  // DrawingManager when it starts.
  registry.Add<DestroyPath>("DestroyPath");
  registry.Add<HingeJointDrawing>("HingeJointDrawing")
      .Field("drawingMgr", &HingeJointDrawing::drawingMgr)
      .Required();
  registry.Add<DrawingTrigger>("DrawingTrigger")
      .Field("isTriggerWithPlayer", &DrawingTrigger::isTriggerWithPlayer);
  registry.Add<DrawingTriggerPlayer>("DrawingTriggerPlayer");
  registry.Add<SmoothCamera>("SmoothCamera")
      .Field("target", &SmoothCamera::target)
      .Field("fixedY", &SmoothCamera::fixedY)
      .Field("dampTime", &SmoothCamera::dampTime);
  registry.Add<Teleport>("Teleport")
      .Field("endPos", &Teleport::endPos)
      .Required()
      .Field("carrier", &Teleport::carrier)
      .Required();
  registry.Add<PlayerMovement>("PlayerMovement").Field("Speed", &PlayerMovement::Speed);
  registry.Add<PointerCue>("PointerCue");
  registry.Add<StrokeLifeCue>("StrokeLifeCue");
}

}  // namespace inkwall
