/*
 * Makes the spider, spike and bomb types known to the registry by name. Each of them must be given
 * its level, while their other fields are not marked required.
 */
#include "game/actors/hazard_components.h"

#include "engine/registry/engine_fields.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/spider_controller.h"
#include "game/actors/spike_controller.h"
#include "game/core/level_context.h"

namespace inkwall {

void RegisterHazardComponents(engine::ComponentRegistry& registry) {
  registry.Add<SpiderController>("SpiderController")
      .Field("lvController", &SpiderController::lvController)
      .Required()
      .Field("lineRenderer", &SpiderController::lineRenderer)
      .Field("startPoint", &SpiderController::startPoint);
  registry.Add<SpikeController>("SpikeController")
      .Field("lvController", &SpikeController::lvController)
      .Required();
  // The bomb checks its label, picture and blast template before using them, so it still counts
  // down and explodes without them. Both methods are also called by the bomb itself: StartBomb
  // when the stroke is complete, ExplosionBomb when the countdown runs below zero.
  registry.Add<BombController>("BombController")
      .Field("lvController", &BombController::lvController)
      .Required()
      .Field("text", &BombController::text)
      .Field("renderSpr", &BombController::renderSpr)
      .Field("bombExplosion", &BombController::bombExplosion)
      .Method("StartBomb", &BombController::StartBomb)
      .Method("ExplosionBomb", &BombController::ExplosionBomb);
}

}  // namespace inkwall
