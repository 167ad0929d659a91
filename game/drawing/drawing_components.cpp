/*
 * Declares the drawing layers, then registers the enum spellings, the drawing manager and the
 * freeze component under the names content uses. Members left out of the list are run-time state
 * that content cannot set through it. The defaults are those of the class itself.
 */
#include "game/drawing/drawing_components.h"

#include "engine/core/layers.h"
#include "engine/registry/engine_fields.h"
#include "game/drawing/drawing_manager.h"
#include "game/drawing/freeze_moving.h"

namespace inkwall {

void RegisterDrawingComponents(engine::ComponentRegistry& registry) {
  // Strokes are drawn on "OnDraw" and finished on "Drawing"; both exist before any content
  // names them, so that the two are always among the 32 layers.
  engine::Layers::Declare("OnDraw");
  // EndDrawing looks this layer up by name and leaves the stroke on its old layer when the lookup
  // gives a negative index.
  engine::Layers::Declare("Drawing");
  registry.AddEnum<ColliderTypeChoices>({{"Polygon_Collider", ColliderTypeChoices::Polygon_Collider},
                                         {"Edge_Collider", ColliderTypeChoices::Edge_Collider}});
  // Follow_The_Edge makes the pointer's circle solid during a stroke; Cut_After_Collision stops
  // the collider growing once the pointer overlaps something in layerMask; None does neither.
  registry.AddEnum<overlapHandlingChoices>(
      {{"Follow_The_Edge", overlapHandlingChoices::Follow_The_Edge},
       {"Cut_After_Collision", overlapHandlingChoices::Cut_After_Collision},
       {"None", overlapHandlingChoices::None}});
  // StartStroke dereferences path and mousePointer, hence both are required, while massCenter is
  // checked before use. A lenghLimit of 0 means no limit, combinedKey is read only with
  // useCombinedClick, and tagCantDraw is one comma-separated string that Start splits once.
  registry.Add<DrawingManager>("DrawingManager")
      .Field("path", &DrawingManager::path)
      .Required()
      .Field("mousePointer", &DrawingManager::mousePointer)
      .Required()
      .Field("massCenter", &DrawingManager::massCenter)
      .Field("layerMask", &DrawingManager::layerMask)
      .Field("lineColor", &DrawingManager::lineColor)
      .Field("material", &DrawingManager::material)
      .Field("widthStart", &DrawingManager::widthStart)
      .Field("widthEnd", &DrawingManager::widthEnd)
      .Field("offsetX", &DrawingManager::offsetX)
      .Field("offsetY", &DrawingManager::offsetY)
      .Field("verticesDistance", &DrawingManager::verticesDistance)
      .Field("fixedPosition", &DrawingManager::fixedPosition)
      .Field("isPermanent", &DrawingManager::isPermanent)
      .Field("lifeTime", &DrawingManager::lifeTime)
      .Field("colliderType", &DrawingManager::colliderType)
      .Field("showMassCenter", &DrawingManager::showMassCenter)
      .Field("massCenterPrecision", &DrawingManager::massCenterPrecision)
      .Field("dynamicMass", &DrawingManager::dynamicMass)
      .Field("massScale", &DrawingManager::massScale)
      .Field("gravityScale", &DrawingManager::gravityScale)
      .Field("overlapHandling", &DrawingManager::overlapHandling)
      .Field("freezeWhileDrawing", &DrawingManager::freezeWhileDrawing)
      .Field("tagCantDraw", &DrawingManager::tagCantDraw)
      .Field("lenghLimit", &DrawingManager::lenghLimit)
      .Field("useCombinedClick", &DrawingManager::useCombinedClick)
      .Field("combinedKey", &DrawingManager::combinedKey)
      .Method("StopDraw", &DrawingManager::StopDraw)
      .Method("EndDraw", &DrawingManager::EndDraw);
  // EndDrawing adds this one in code and sets its drawingManager there.
  registry.Add<FreezeMoving>("FreezeMoving");
}

}  // namespace inkwall
