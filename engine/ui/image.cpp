/*
 * Keeps the fill amount within its range and sizes the image's rectangle from its sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/printable.h"
#include "engine/render/sprite_sizes.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // std::clamp would hand NaN straight back, because both of its comparisons are false, so NaN is
  // tested first.
  fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (sprite.empty()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) {
    Log::Warning(
        fmt::format("Image.SetNativeSize on '{}': no RectTransform to size", Printable(object().name)));
    return;
  }
  rect->sizeDelta = SpriteSizes::Of(sprite);
}

}  // namespace engine
