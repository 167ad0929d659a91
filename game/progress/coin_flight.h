// One coin of a reward flying across a screen into a coin label: the shop's and the popups'
// video coins and the result card's bonus all fly the same way.
#pragma once

#include "engine/content/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace inkwall {

// Makes a coin from `coin` under `parent`, at scale 1, at the anchored position of `from`,
// and moves it to the anchored position of `to` in 0.3 s with the InFlash ease; it is gone
// once it arrives. `from` and `to` lie in `parent`'s rectangle, as the coin does.
void FlyCoin(const engine::TemplateRef& coin, engine::Transform& parent, const engine::RectTransform& from,
             const engine::RectTransform& to);

}  // namespace inkwall
