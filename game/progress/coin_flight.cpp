/*
 * Spawns a coin under the parent, tweens it from one anchored position to another, and destroys it
 * from the tween's completion callback. An empty template makes the call do nothing.
 */
#include "game/progress/coin_flight.h"

#include "engine/content/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"

namespace inkwall {
namespace {

constexpr float kCoinFlight = 0.3f;

}  // namespace

void FlyCoin(const engine::TemplateRef& coin, engine::Transform& parent, const engine::RectTransform& from,
             const engine::RectTransform& to) {
  if (!coin) return;
  engine::Scene& scene = parent.object().scene();
  engine::Object& flying = engine::Instantiate(scene, *coin, &parent);
  flying.transform().SetLocalScale({1, 1});
  auto* rect = flying.GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->anchoredPosition = from.anchoredPosition;
  // The callback keeps a handle instead of a reference and tests it first, because the coin may be
  // gone from the scene before the 0.3 s are over.
  engine::MoveAnchored(engine::TweenSystem::Of(scene), *rect, to.anchoredPosition, kCoinFlight)
      .SetEase(engine::Ease::InFlash)
      .OnComplete([coinObject = flying.handle()] {
        if (coinObject) coinObject->scene().Destroy(*coinObject);
      });
}

}  // namespace inkwall
